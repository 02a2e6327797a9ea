/*
 * Swaps the fixture's small page templates for the shipped ones and checks that each page's entity
 * gets the references it needs. The constructor copies templates and art into the test resources
 * before a page is opened, then sets up two levels. The test opens the HUD by starting an attempt
 * and shows the other pages on top of it, counting the buttons, texts, sprites and objects in each
 * list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/DataTypes.h"
#include "gameplay/ball/BallTypes.h"
#include "gameplay/pages/CompleteEntity.h"
#include "gameplay/pages/CompleteView.h"
#include "gameplay/pages/GameUIEntity.h"
#include "gameplay/pages/OverEntity.h"
#include "gameplay/pages/OverView.h"
#include "gameplay/pages/SuspendEntity.h"
#include "gameplay/pages/SuspendView.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/pages/PagesFixture.h"

namespace pagestest {
namespace {

/// The game's own page templates and their art, copied over the fixture's small ones.
class ContentPagesTest : public PagesTest {
 protected:
  // Runs after the base constructor has written its small templates, so files with the same path
  // are overwritten.
  ContentPagesTest() {
    RegisterDataTypes();
    RegisterGameplayBallTypes();
    const std::filesystem::path source(ROLLAWAY_SOURCE_RESOURCES);
    for (const char* page : {"GameUI", "Suspend", "Complete", "Over"})
      Copy(source, std::string("Prefabs/UI/") + page + ".prefab.json");
    for (const auto& art : std::filesystem::directory_iterator(source / "Texture/InGame"))
      Copy(source, "Texture/InGame/" + art.path().filename().string());
    Entity_CheckpointConfig::Param row;
    row.TotalCoins = 3;
    Levels(2, row);
  }
  // Reads in binary mode, because the art must arrive byte for byte. A failed assertion leaves
  // only this function, so the constructor carries on with the next file.
  void Copy(const std::filesystem::path& source, const std::string& file) {
    std::ifstream in(source / file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    WriteResource(file, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // Checks the length as well as the entries: a list of three when four are expected fails, and so
  // does a list of four with one empty reference.
  template <class T>
  static bool AllSet(const std::vector<T>& references, std::size_t count) {
    if (references.size() != count) return false;
    for (const T& reference : references)
      if (!reference) return false;
    return true;
  }
};

TEST_F(ContentPagesTest, EveryPageTemplateFillsItsEntity) {
  using UIType = BaseActivityUI::UIType;
  {
    SCOPED_TRACE("GameUI");
    engine::GameObject* page = StartAttempt(1);
    // Prints the logged errors on failure, since a null page alone does not say why the template
    // did not load.
    ASSERT_NE(page, nullptr) << testing::PrintToString(log_.Texts(engine::LogLevel::Error));
    const auto& hud = *page->GetComponent<GameUIEntity>();
    EXPECT_TRUE(hud.image && hud.text && hud.button && hud.button1);
    EXPECT_TRUE(AllSet(hud.sprites, 2));
    EXPECT_TRUE(AllSet(hud.gameObjects, 1));
  }
  {
    SCOPED_TRACE("Suspend");
    const auto& pause =
        *BaseActivityUI::ShowPage<SuspendView>(UIType::Normal)->GetComponent<SuspendEntity>();
    EXPECT_TRUE(pause.guanBi);
    EXPECT_TRUE(AllSet(pause.buttons, 4));
    EXPECT_TRUE(AllSet(pause.gameObjects, 4));
  }
  {
    SCOPED_TRACE("Complete");
    const auto& complete =
        *BaseActivityUI::ShowPage<CompleteView>(UIType::Normal)->GetComponent<CompleteEntity>();
    EXPECT_TRUE(AllSet(complete.buttons, 3));
    EXPECT_TRUE(complete.image);
    EXPECT_TRUE(AllSet(complete.sprites, 4));
    EXPECT_TRUE(AllSet(complete.texts, 3));
  }
  {
    SCOPED_TRACE("Over");
    const auto& over =
        *BaseActivityUI::ShowPage<OverView>(UIType::Normal)->GetComponent<OverEntity>();
    EXPECT_TRUE(AllSet(over.buttons, 3));
  }
  // The log covers all four pages, so one look at the end finds an error that mentions a texture
  // on whichever page raised it.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "Texture"));
}

}  // namespace
}  // namespace pagestest
