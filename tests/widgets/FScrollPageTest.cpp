#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "WidgetsTest.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "widgets/FScrollItem.h"
#include "widgets/FScrollPage.h"

namespace {

using engine::GameObject;
using FScrollPage::FScrollItem;
using FScrollPage::FSlideType;
using List = FScrollPage::FScrollPage;

// Stand-ins for the shop's entry Entities, which live above the widgets: only the registered type
// name and the `id` field matter to a list item.
class HaveStandIn : public engine::Behaviour {
 public:
  int id = 0;
};
class StickerStandIn : public engine::Behaviour {
 public:
  int id = 0;
};

// A move lasts 0.35 s (21 frames of 1/60 s); a few frames more see it ended.
constexpr int kSettleFrames = 24;

class FScrollPageTest : public widgetstest::WidgetsTest {
 protected:
  FScrollPageTest() {
    engine::ComponentRegistry::Register<HaveStandIn>("HaveEntity").Field("id", &HaveStandIn::id);
    engine::ComponentRegistry::Register<StickerStandIn>("StickerEntity")
        .Field("id", &StickerStandIn::id);
  }

  /// A list over the whole reference screen with `count` items of 200 x 300 and 20 apart; each
  /// item stands for the style 10 + its index. The list's centre is the reference point
  /// (960, 540). A list made before is removed first.
  List& MakeList(int count, FSlideType type = FSlideType::Horizontal) {
    if (canvas_) {
      Scene().Destroy(*canvas_);
      Frames(1);
    }
    items_.clear();
    GameObject& canvas = MakeCanvas("Canvas", 0);
    canvas_ = &canvas;
    engine::Image& area = MakeImage("List", canvas, {{0, 0}, {1920, 1080}});
    area.color = glm::vec4(0.0f);
    List& list = area.GetGameObject().AddComponent<List>();
    list.IsAutoInit = false;
    list.ScrollSize = {200, 300};
    list.Margin = {20, 20};
    list.SlideType = type;
    list.SlideCoefficient =
        0.1f;  // A drag step of twice the finger's movement, plus a frame of it.
    list.PicthScale = 0.2f;
    GameObject& content = MakeRect("Content", area.GetGameObject(), {{0, 0}, {10, 10}});
    list.Content = engine::HandleOf(RectOf(content));
    for (int i = 0; i < count; ++i) {
      GameObject& item =
          MakeImage("Item" + std::to_string(i), content, {{0, 0}, {10, 10}}).GetGameObject();
      item.AddComponent<FScrollItem>();
      item.AddComponent<HaveStandIn>().id = 10 + i;
      items_.push_back(&item);
    }
    return list;
  }

  glm::vec2 PositionOf(int item) { return RectOf(*items_[std::size_t(item)]).AnchoredPosition(); }
  /// The items stand at `xs` along the row, on its axis.
  void ExpectXs(const std::vector<float>& xs) {
    ASSERT_EQ(xs.size(), items_.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_NEAR(PositionOf(int(i)).x, xs[i], 1e-3f) << "item " << i;
      EXPECT_EQ(PositionOf(int(i)).y, 0.0f) << "item " << i;
    }
  }
  std::vector<float> Xs() {
    std::vector<float> xs;
    for (std::size_t i = 0; i < items_.size(); ++i) xs.push_back(PositionOf(int(i)).x);
    return xs;
  }
  /// The screen point over item `item` as it is now.
  glm::vec2 ScreenOver(int item) { return Screen(glm::vec2(960, 540) + PositionOf(item)); }

  /// Presses at `from`, moves by `step` in each of `steps` frames, then releases: after a frame
  /// of standing still, or together with one more step while the finger still moves.
  void Swipe(glm::vec2 from, glm::vec2 step, int steps, bool releaseMoving) {
    Pointer().PointerDown(0, from);
    Frames(1);
    glm::vec2 at = from;
    for (int i = 0; i < steps; ++i) {
      Pointer().PointerMove(0, at += step);
      Frames(1);
    }
    if (releaseMoving)
      Pointer().PointerMove(0, at += step);
    else
      Frames(1);
    Pointer().PointerUp(0, at);
    Frames(1);
  }

  GameObject* canvas_ = nullptr;
  std::vector<GameObject*> items_;
};

TEST_F(FScrollPageTest, InitLaysTheItemsOutAndGlidesTheDefaultToTheCentre) {
  struct Case {
    const char* name;
    FSlideType type;
    glm::vec2 step;  // From one item to the next: size plus margin, rightward or downward.
  };
  const Case cases[] = {
      {"row", FSlideType::Horizontal, {220, 0}},
      {"column", FSlideType::Vertical, {0, -320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List& list = MakeList(5, c.type);
    list.Init(2);
    ASSERT_EQ(list.ScollList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(list.ScollList[std::size_t(i)].countID, i);
      EXPECT_EQ(list.ScollList[std::size_t(i)].lastpostion, c.step * float(i));
      EXPECT_EQ(RectOf(*items_[std::size_t(i)]).SizeDelta(), glm::vec2(200, 300));
      EXPECT_EQ(items_[std::size_t(i)]->GetComponent<FScrollItem>()->ItemID, i);
    }
    EXPECT_EQ(list.GetNowItemID(), -1);

    // Half-way through, the back ease-out has carried item 2 past the centre.
    Frames(10);
    glm::vec2 halfWay = PositionOf(2);
    EXPECT_LT(glm::dot(halfWay, c.step), 0.0f);

    Frames(kSettleFrames);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PositionOf(i), c.step * float(i - 2)) << "item " << i;
    EXPECT_EQ(list.GetNowItemID(), 2);
    EXPECT_EQ(published_, std::vector<std::string>{"SkinChanging 12"});
    published_.clear();
  }
}

TEST_F(FScrollPageTest, ItemsGrowTowardTheCentre) {
  List& list = MakeList(1);
  list.Init(0);
  Frames(kSettleFrames);
  struct Case {
    float x;
    float scale;
  };
  // 1 + 0.2 at the centre, shrinking linearly to 1 at one spacing (220) and staying there.
  const Case cases[] = {{0, 1.2f}, {110, 1.1f}, {-110, 1.1f}, {220, 1.0f}, {500, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    RectOf(*items_[0]).SetAnchoredPosition({c.x, 0});
    list.sizeUpdata(list.ScollList[0]);
    glm::vec3 scale = items_[0]->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, c.scale, 1e-6f);
    EXPECT_NEAR(scale.y, c.scale, 1e-6f);
    EXPECT_EQ(scale.z, 0.0f);
  }
}

TEST_F(FScrollPageTest, EaseOutOvershootsAndStaysWithinItsEnds) {
  struct Case {
    float x;
    float progress;
  };
  // u = x - 1: u^2 (2.70158 u + 1.70158) + 1; at x = 0.5 that is 0.25 * 0.35079 + 1.
  const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0877f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(List::getProgress(c.x), c.progress, 1e-4f);
  }
  // The peak, about a tenth past the end, comes a little after half-way.
  EXPECT_NEAR(List::getProgress(0.58f), 1.10f, 0.005f);
  EXPECT_NEAR(List::BackEaseOut(0.5f, 100.0f, 50.0f, 1.0f), 100.0f + 50.0f * 1.0877f, 1e-3f);
}

TEST_F(FScrollPageTest, AFingerMovesTheItemsAlongTheListOnlyAndByAtMostSixtyAFrame) {
  struct Case {
    const char* name;
    FSlideType type;
    glm::vec2 finger;
    glm::vec2 moved;  // Delta * 2 * (1.1 - 0.1) + Delta * (1/60 s).
  };
  const Case cases[] = {
      {"row, clamped", FSlideType::Horizontal, {100, 5}, {121, 0}},
      {"row, small", FSlideType::Horizontal, {-30, 40}, {-60.5f, 0}},
      {"column, clamped", FSlideType::Vertical, {5, -100}, {0, -121}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List& list = MakeList(3, c.type);
    list.Init(0);
    Frames(kSettleFrames);
    glm::vec2 before = PositionOf(1);
    glm::vec2 at = ScreenOver(0);
    Pointer().PointerDown(0, at);
    Frames(1);
    EXPECT_TRUE(list.GetIsScroll());
    Pointer().PointerMove(0, at + c.finger);
    Frames(1);
    glm::vec2 moved = PositionOf(1) - before;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-3f);
    EXPECT_NEAR(moved.y, c.moved.y, 1e-3f);
    Pointer().PointerUp(0, at + c.finger);
    Frames(kSettleFrames);
  }
}

TEST_F(FScrollPageTest, APointerDrivenSwipeSettlesOnTheNearestItemAfterTheGlide) {
  struct Case {
    const char* name;
    bool releaseMoving;
    int settles;
  };
  // Three frames of 36 px to the left move the items by 3 * 72.6 = 217.8: item 1 is 2.2 from the
  // centre. Let go while still moving and the glide adds 36 * 2.0167 * (1 - 0.885^21) / 0.115,
  // about 583 more: item 4 ends 79 from the centre, item 3 141.
  const Case cases[] = {{"held still, then released", false, 1}, {"released moving", true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List& list = MakeList(5);
    list.IsAutoInit = true;
    Frames(kSettleFrames);
    ASSERT_EQ(list.GetNowItemID(), 0);
    published_.clear();

    Swipe(ScreenOver(0), {-36, 0}, 3, c.releaseMoving);
    EXPECT_FALSE(list.GetIsScroll());
    Frames(2 * kSettleFrames);
    EXPECT_EQ(list.GetNowItemID(), c.settles);
    EXPECT_EQ(PositionOf(c.settles), glm::vec2(0, 0));
    EXPECT_EQ(published_,
              std::vector<std::string>{"SkinChanging " + std::to_string(10 + c.settles)});
  }
}

TEST_F(FScrollPageTest, AReleaseWithoutMovementSnapsBackAtOnce) {
  List& list = MakeList(3);
  list.Init(0);
  Frames(kSettleFrames);
  // Held on the list's background (away from the items) and dragged 20 px right, then still.
  glm::vec2 at = Screen({200, 100});
  Pointer().PointerDown(0, at);
  Frames(1);
  Pointer().PointerMove(0, at + glm::vec2(20, 0));
  Frames(2);
  float dragged = PositionOf(0).x;
  ASSERT_GT(dragged, 30.0f);
  Pointer().PointerUp(0, at + glm::vec2(20, 0));
  Frames(1);
  // No glide carries the items on to the right: they already head back.
  EXPECT_LT(PositionOf(0).x, dragged);
  Frames(kSettleFrames);
  ExpectXs({0, 220, 440});
  EXPECT_EQ(list.GetNowItemID(), 0);
}

TEST_F(FScrollPageTest, ATapBringsTheItemToTheCentreButAThreeUnitMoveIsNoTap) {
  struct Case {
    const char* name;
    float move;
    int settles;
  };
  const Case cases[] = {{"still tap", 0, 3}, {"two units", 2, 3}, {"three units", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List& list = MakeList(4);
    list.Init(0);
    Frames(kSettleFrames);
    published_.clear();
    Swipe(ScreenOver(3), {c.move, 0}, 1, false);
    Frames(kSettleFrames);
    EXPECT_EQ(list.GetNowItemID(), c.settles);
    EXPECT_EQ(PositionOf(c.settles), glm::vec2(0, 0));
    std::vector<std::string> expected;
    if (c.settles != 0) expected.push_back("SkinChanging 13");
    EXPECT_EQ(published_, expected);
  }
}

TEST_F(FScrollPageTest, TappingTheCentredItemMovesNothingAndTellsNoOne) {
  List& list = MakeList(3);
  list.Init(1);
  Frames(kSettleFrames);
  published_.clear();
  Swipe(ScreenOver(1), {0, 0}, 0, false);
  ExpectXs({-220, 0, 220});
  Frames(kSettleFrames);
  ExpectXs({-220, 0, 220});
  EXPECT_EQ(list.GetNowItemID(), 1);
  EXPECT_TRUE(published_.empty());
}

TEST_F(FScrollPageTest, ANewMoveStopsTheRunningOneAndOnlyTheSettledItemIsTold) {
  List& list = MakeList(5);
  list.Init(0);
  Frames(kSettleFrames);
  published_.clear();
  list.MoveToItemID(4);
  Frames(5);
  float stoppedAt = PositionOf(1).x;
  ASSERT_LT(stoppedAt, -220.0f);
  list.MoveToItemID(1);
  // Item 1 heads back to the centre from where it stands.
  EXPECT_GT(PositionOf(1).x, stoppedAt);
  EXPECT_LT(PositionOf(1).x, 0.0f);
  Frames(kSettleFrames);
  ExpectXs({-220, 0, 220, 440, 660});
  EXPECT_EQ(published_, std::vector<std::string>{"SkinChanging 11"});
  // The next move starts from where the items stand.
  list.MoveToItemID(2);
  Frames(1);
  EXPECT_LT(PositionOf(2).x, 220.0f);
  EXPECT_GT(PositionOf(2).x, 0.0f);
}

TEST_F(FScrollPageTest, APressStopsTheRunningMove) {
  List& list = MakeList(4);
  list.Init(0);
  Frames(kSettleFrames);
  list.MoveToItemID(3);
  Frames(3);
  Pointer().PointerDown(0, Screen({200, 100}));
  Frames(1);
  std::vector<float> held = Xs();
  Frames(10);
  EXPECT_EQ(Xs(), held);
  EXPECT_EQ(list.GetNowItemID(), 0);
}

TEST_F(FScrollPageTest, AListHiddenWhileHeldLetsGo) {
  List& list = MakeList(3);
  list.Init(0);
  Frames(kSettleFrames);
  GameObject& area = list.GetGameObject();
  Pointer().PointerDown(0, Screen({200, 100}));
  Frames(1);
  area.SetActive(false);
  Pointer().PointerUp(0, Screen({200, 100}));  // Heard by no one: the list is hidden.
  Frames(1);
  area.SetActive(true);
  EXPECT_FALSE(list.GetIsScroll());
  // A later finger on something else does not drag the list along.
  MakeImage("Above", MakeCanvas("Above", 1), {{1800, 960}, {120, 120}});
  Pointer().PointerDown(1, Screen({1900, 1000}));
  Frames(1);
  Pointer().PointerMove(1, Screen({1850, 1000}));
  Frames(2);
  ExpectXs({0, 220, 440});
}

TEST_F(FScrollPageTest, TheSettledItemPublishesTheChoiceOfTheEntityItCarries) {
  struct Case {
    const char* name;
    bool have;
    bool sticker;
    std::vector<std::string> published;
  };
  const Case cases[] = {
      {"owned style", true, false, {"SkinChanging 7"}},
      {"texture", false, true, {"MapChanging 8"}},
      {"both", true, true, {"SkinChanging 7"}},
      {"neither", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& entry = Scene().CreateObject(c.name);
    auto& item = entry.AddComponent<FScrollItem>();
    if (c.sticker) entry.AddComponent<StickerStandIn>().id = 8;
    if (c.have) entry.AddComponent<HaveStandIn>().id = 7;
    published_.clear();
    item.OnScrollPitch();
    EXPECT_EQ(published_, c.published);
  }
}

TEST_F(FScrollPageTest, AnEmptyListDoesNothingAndKeepsItsItem) {
  List& list = MakeList(2);
  list.Init(1);
  Frames(kSettleFrames);
  for (GameObject* item : items_) Scene().Destroy(*item);
  Frames(1);
  list.Init(0);
  EXPECT_TRUE(list.ScollList.empty());
  EXPECT_EQ(list.GetNowItemID(), 1);
  Swipe(Screen({200, 100}), {-30, 0}, 2, true);
  EXPECT_FALSE(list.GetIsScroll());
  Pointer().Scroll(Screen({200, 100}), {0, -1});
  Frames(kSettleFrames);
  EXPECT_EQ(list.GetNowItemID(), 1);
  EXPECT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
}

TEST_F(FScrollPageTest, TheMouseWheelStepsOneItemAndStopsAtTheEnds) {
  List& list = MakeList(3);
  list.Init(0);
  Frames(kSettleFrames);
  struct Step {
    float wheel;  // > 0: turned away from the player.
    int settles;
  };
  // Two quick turns toward the player step twice; the list never leaves its ends.
  const Step steps[] = {{-1, 1}, {-1, 2}, {-1, 2}, {1, 1}, {1, 0}, {1, 0}};
  for (const Step& step : steps) {
    Pointer().Scroll(Screen({200, 100}), {0, step.wheel});
    Frames(kSettleFrames);
    EXPECT_EQ(list.GetNowItemID(), step.settles);
    EXPECT_EQ(PositionOf(step.settles), glm::vec2(0, 0));
  }
  Pointer().Scroll(Screen({200, 100}), {0, -1});
  Frames(1);
  Pointer().Scroll(Screen({200, 100}), {0, -1});
  Frames(kSettleFrames);
  EXPECT_EQ(list.GetNowItemID(), 2);
}

}  // namespace
