/*
 * Parses the audio table from the source content directory as JSON, indexes its rows by ID and
 * loads the clip of each listed id through engine::Resources. The list in the test states how each
 * id is used, and that use decides which length limits apply. A new id has to be added to the list
 * by hand, since rows outside it are not looked at.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"
#include "services/audio/AudioTypes.h"

namespace {

// The shipped audio table against the shipped clips: every id the game plays has a row, and every
// row names a clip that loads and suits its use.
TEST(AudioContentTest, EveryAudioIdHasALoadableClipThatSuitsIt) {
  RegisterAudioTypes();
  const std::filesystem::path content = ROLLAWAY_SOURCE_CONTENT;
  std::ifstream tableFile(content / "resources/ConfigAsset/AudioConfig.json");
  ASSERT_TRUE(tableFile.good());
  nlohmann::json table = nlohmann::json::parse(tableFile);
  std::map<int, nlohmann::json> rows;
  // emplace keeps the first row when an ID occurs twice; later ones are ignored.
  for (const auto& row : table.at("param")) rows.emplace(row.at("ID").get<int>(), row);

  engine::Resources resources(content);
  enum class Use { Music, Effect };
  struct Expected {
    int id;
    Use use;
  };
  for (Expected e : {Expected{0, Use::Music},
                     {1, Use::Effect},
                     {2, Use::Music},
                     {3, Use::Music},
                     {4, Use::Effect},
                     {5, Use::Effect},
                     {6, Use::Music},
                     {7, Use::Music},
                     {8, Use::Music},
                     {9, Use::Music},
                     {10, Use::Music}}) {
    SCOPED_TRACE("audio id " + std::to_string(e.id));
    // Stops the test before rows[e.id], which would otherwise insert a null row for a missing id.
    ASSERT_TRUE(rows.contains(e.id));
    const nlohmann::json& row = rows[e.id];
    double volume = row.at("Size").get<double>();
    EXPECT_GT(volume, 0.0);
    EXPECT_LE(volume, 1.0);
    auto clip = resources.Load<engine::AudioClip>("Audio/" + row.at("Name").get<std::string>());
    ASSERT_NE(clip, nullptr);
    // The limit is 307,200 bytes, and a file of exactly that size already fails.
    EXPECT_LT(std::filesystem::file_size(clip->File()), 300u * 1024u);
    if (e.use == Use::Music) {
      EXPECT_GE(clip->LengthSeconds(), 20.0);
      EXPECT_LE(clip->LengthSeconds(), 40.0);
    } else {
      EXPECT_LT(clip->LengthSeconds(), 1.0);
    }
  }
}

}  // namespace
