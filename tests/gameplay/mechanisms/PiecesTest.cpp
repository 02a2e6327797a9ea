/*
 * Loads the shipped piece templates from the source content and checks what gameplay relies on:
 * the name, the collider kind, the component for the role, a shared material and the hidden start
 * of a switch group. Each piece goes through the same template copy the framework uses, so a
 * template that fails to load shows up as a null copy or as an error in the log. The main test is
 * driven by a table; the other two look at one property each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BaseActivity.h"
#include "gameplay/mechanisms/ChuanSongEntity.h"
#include "gameplay/mechanisms/CoinEntity.h"
#include "gameplay/mechanisms/KaiGuanEntity.h"
#include "gameplay/mechanisms/MapDongTaiEntity.h"
#include "gameplay/mechanisms/TriggerEntity.h"
#include "level/KaiGuanKongZhiID.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/gameplay/mechanisms/MechanismsTestScene.h"

namespace {

/// The level pieces as the game ships them, copied through the framework.
class PiecesTest : public mechanismstest::MechanismsTest {
 protected:
  PiecesTest() : content_(ROLLAWAY_SOURCE_CONTENT) {
    // Materials load their textures through the UI's picture loader, as in the game.
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
  }
  engine::GameObject* Copy(const std::string& piece) {
    return BaseActivity::_Instantiate(content_.LoadTemplate("Prefabs/Pieces/" + piece), nullptr);
  }
  engine::Resources content_;
};

// What the root object of a piece must carry: a blocking collider, a trigger collider, or no
// collider at all. Colliders on children are not looked at.
enum class Shape { kSolid, kTrigger, kNone };

TEST_F(PiecesTest, EachPieceCarriesWhatItsRoleNeeds) {
  struct Case {
    const char* piece;
    const char* word;  // the contact word the ball's handlers look for
    Shape shape;
    // Null where the name and collider already say enough; the check is then skipped. The lambdas
    // in the table capture nothing, which lets them convert to this plain function pointer.
    bool (*carries)(const engine::GameObject&);
  };
  const Case cases[] = {
      {"Cube", "Cube", Shape::kSolid, nullptr},
      {"Cube_Road", "Cube", Shape::kSolid, nullptr},
      {"JinTai_JIaSu", "JinTai_JIaSu", Shape::kSolid, nullptr},
      {"JinTai_TiaoYue", "JinTai_TiaoYue", Shape::kSolid, nullptr},
      {"SiWan", "SiWan", Shape::kTrigger, nullptr},
      {"Coin", "Coin", Shape::kTrigger,
       [](const engine::GameObject& o) { return o.GetComponent<CoinEntity>() != nullptr; }},
      {"ChuanSong", "", Shape::kTrigger,
       [](const engine::GameObject& o) { return o.GetComponent<ChuanSongEntity>() != nullptr; }},
      {"KaiGuan", "", Shape::kTrigger,
       [](const engine::GameObject& o) { return o.GetComponent<KaiGuanEntity>() != nullptr; }},
      {"Trigger", "", Shape::kTrigger,
       [](const engine::GameObject& o) { return o.GetComponent<TriggerEntity>() != nullptr; }},
      {"KaiGuanZu", "", Shape::kNone,
       [](const engine::GameObject& o) { return o.GetComponent<KaiGuanKongZhiID>() != nullptr; }},
      {"YiDongPingTai", "", Shape::kNone,
       [](const engine::GameObject& o) {
         // The moving part is a child, so the component is looked for there and not on the root.
         // The null test comes first, so a renamed child fails the expectation instead of
         // crashing.
         const engine::GameObject* platform = o.FindChild("MapDongTai");
         return platform && platform->GetComponent<MapDongTaiEntity>() != nullptr;
       }},
      {"XuanZhuanPingTai", "", Shape::kNone, [](const engine::GameObject& o) {
         const engine::GameObject* platform = o.FindChild("MapDongTai");
         return platform && platform->GetComponent<MapDongTaiEntity>() != nullptr;
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    engine::GameObject* piece = Copy(c.piece);
    ASSERT_NE(piece, nullptr);
    // A substring search, because handlers look for a word inside the name: "Cube_Road" counts as
    // a "Cube", and a suffix added to the copy does no harm.
    EXPECT_NE(piece->Name().find(c.word), std::string::npos);
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody>(), nullptr) << "pieces are static";
    const auto* collider = piece->GetComponent<engine::Collider>();
    if (c.shape == Shape::kNone) {
      EXPECT_EQ(collider, nullptr);
    } else {
      ASSERT_NE(collider, nullptr);
      // One comparison covers both kinds: a solid piece must have the flag off, a trigger piece
      // must have it on.
      EXPECT_EQ(collider->isTrigger, c.shape == Shape::kTrigger);
    }
    if (c.carries) {
      EXPECT_TRUE(c.carries(*piece));
    }
  }
  // The log gathers errors from all the copies above, so one comparison after the loop covers the
  // whole table and prints the messages on failure.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error), std::vector<std::string>())
      << "every component and material loads";
}

TEST_F(PiecesTest, BlocksOfOneKindShareTheirMaterial) {
  engine::GameObject* first = Copy("Cube");
  engine::GameObject* second = Copy("Cube");
  ASSERT_TRUE(first && second);
  // Compares the pointers, not the contents: two equal but separate materials would fail.
  const auto& material = first->GetComponent<engine::MeshRenderer>()->material;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material, second->GetComponent<engine::MeshRenderer>()->material);
}

TEST_F(PiecesTest, ASwitchGroupPieceStartsHiddenAndItsSwitchShowsIt) {
  engine::GameObject* group = Copy("KaiGuanZu");
  ASSERT_NE(group, nullptr);
  // A frame passes first, so the children are seen after the group has started up and not merely
  // after it was copied.
  Frames(1);
  // With no children both loops below would pass without checking anything.
  ASSERT_GT(group->ChildCount(), 0);
  for (int i = 0; i < group->ChildCount(); ++i) EXPECT_FALSE(group->Child(i).ActiveSelf());
  group->GetComponent<KaiGuanKongZhiID>()->ShiJian_class();
  for (int i = 0; i < group->ChildCount(); ++i) EXPECT_TRUE(group->Child(i).ActiveSelf());
}

}  // namespace
