/*
 * Checks how Load fetches UI templates from packed bundles. Each test writes its bundles into a
 * scratch content directory and then uses the Load singleton, which takes the dependencies of "ui"
 * from the manifest in the bundle "AB", opens those first and then reads the template from "ui"
 * itself. The bundles must be on disk before Load::Instance() is first called, and the singleton
 * is reset between tests and between cases so that nothing read earlier is kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/Cipher.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "services/bundles/AssetBundle.h"
#include "services/bundles/AssetBundleManifest.h"
#include "services/bundles/Load.h"
#include "tests/support/TestRuntime.h"

namespace {

const nlohmann::json kTipsPanel = nlohmann::json::parse(R"({
  "name": "TipsPanel",
  "components": [ { "type": "RectTransform" } ],
  "children": [ { "name": "Message", "components": [ { "type": "Text", "text": "提示" } ] } ]
})");
// This template is packed into both "common" and "ui", so the same name occurs in two bundles.
const nlohmann::json kFrame = nlohmann::json::parse(R"({ "name": "Frame" })");
const nlohmann::json kGlow = nlohmann::json::parse(R"({ "name": "Glow" })");

/// Packs bundles into the scratch content's packaged/AB/ as the content build does.
class LoadTest : public testsupport::RuntimeTest {
 public:
  LoadTest() { engine::RegisterUiComponents(); }
  // The singleton outlives the fixture and would keep its path into this test's scratch directory.
  ~LoadTest() override { Load::ResetForTests(); }

  // The writers are public because the case table's captureless lambdas reach them through a
  // LoadTest&, which protected access from a derived test class would not allow.
  void WriteBundle(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(content_.Path() / "packaged/AB");
    std::ofstream(content_.Path() / "packaged/AB" / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void WriteManifest(const AssetBundleManifest& manifest) {
    // The manifest is itself an asset in an ordinary bundle, stored under the fixed name
    // kAssetName.
    WriteBundle("AB",
                AssetBundle::Pack("AB", {{AssetBundleManifest::kAssetName, manifest.ToJson()}}));
  }
  /// The game's layout: "ui" depends on "effects" and then "common".
  void WriteGameBundles() {
    WriteManifest(
        AssetBundleManifest({{"ui", {"effects", "common"}}, {"effects", {}}, {"common", {}}}));
    WriteBundle("common", AssetBundle::Pack("common", {{"Frame", kFrame}}));
    WriteBundle("effects", AssetBundle::Pack("effects", {{"Glow", kGlow}}));
    WriteBundle("ui", AssetBundle::Pack("ui", {{"TipsPanel", kTipsPanel}, {"Frame", kFrame}}));
  }
  /// The information lines that name a bundle, in order.
  std::vector<std::string> BundleLines() const {
    std::vector<std::string> lines;
    // Matches the whole text of a line, so longer messages that merely mention a bundle are not
    // collected.
    for (const auto& line : log_.Lines())
      if (line.text == "effects" || line.text == "common" || line.text == "ui")
        lines.push_back(line.text);
    return lines;
  }
};

TEST_F(LoadTest, PackedTemplatesComeBackThroughTheUiBundle) {
  WriteGameBundles();
  Load& load = Load::Instance();
  EXPECT_EQ(load.path, (content_.Path() / "packaged").string() + "/AB/");
  EXPECT_EQ(load.manifest.GetAllDependencies("ui"),
            (std::vector<std::string>{"effects", "common"}));

  std::shared_ptr<const engine::Template> panel = load.UI_Load("TipsPanel");
  ASSERT_NE(panel, nullptr);
  // The dependencies are logged in manifest order. "ui" would be collected too if it had a line of
  // its own, so this also checks that it has none.
  EXPECT_EQ(BundleLines(), (std::vector<std::string>{"effects", "common"}));
  engine::GameObject& copy = Scene().Instantiate(*panel);
  EXPECT_EQ(copy.Name(), "TipsPanel(Clone)");
  ASSERT_NE(copy.FindChild("Message"), nullptr);
  EXPECT_EQ(copy.FindChild("Message")->GetComponent<engine::Text>()->GetText(), "提示");
  // All assets of the three open bundles stay loaded after the bundles are closed.
  EXPECT_EQ(load.LoadedAssets().size(), 4u);
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "AB"));

  // Drops the references held by Load; the panel held by this test stays usable.
  load.Release();
  EXPECT_TRUE(load.LoadedAssets().empty());
  // The caller's own reference outlives the release; a second load opens the bundles anew.
  EXPECT_EQ(Scene().Instantiate(*panel).Name(), "TipsPanel(Clone)");
  EXPECT_NE(load.UI_Load("TipsPanel"), nullptr);
  EXPECT_EQ(load.LoadedAssets().size(), 4u);
}

TEST_F(LoadTest, UnreadableBundlesGiveNothingWithAnErrorLine) {
  struct Case {
    const char* name;
    void (*write)(LoadTest&);
    const char* template_;
    const char* error;
  };
  for (
      const Case& c : {
          // Nothing is written, so already the manifest bundle cannot be read.
          Case{"no manifest file", [](LoadTest&) {}, "TipsPanel", "cannot read"},
          Case{
              "missing ui bundle",
              [](LoadTest& t) {
                // "ui" is listed without dependencies, so the missing file is that of "ui" itself
                // and not one it depends on.
                t.WriteManifest(AssetBundleManifest(AssetBundleManifest::Dependencies{{"ui", {}}}));
              },
              "TipsPanel", "cannot read"},
          Case{
              "ui bundle under another key",
              [](LoadTest& t) {
                t.WriteManifest(AssetBundleManifest(AssetBundleManifest::Dependencies{{"ui", {}}}));
                // The text has the shape of a bundle, so the key it is encrypted with below is
                // what makes it unreadable to Load.
                const std::string text = R"({"bundle":"ui","assets":{}})";
                t.WriteBundle(
                    "ui", Tool::Dense(std::span(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                text.size()),
                                      "0123456789abcdef0123456789abcdef"));
              },
              "TipsPanel", "is not a bundle"},
          Case{"no such template", [](LoadTest& t) { t.WriteGameBundles(); }, "MainUI",
               "no template \"MainUI\" in \"ui\""},
      }) {
    SCOPED_TRACE(c.name);
    // The old files, the singleton and the log all go before the next case writes its bundles. Two
    // cases expect "cannot read", so a line left from the first would let the second pass wrongly.
    std::filesystem::remove_all(content_.Path() / "packaged/AB");
    Load::ResetForTests();
    log_.Clear();
    c.write(*this);
    EXPECT_EQ(Load::Instance().UI_Load(c.template_), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.error));
  }
}

}  // namespace
