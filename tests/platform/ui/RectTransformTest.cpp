/*
 * Checks the arithmetic that places UI rectangles: screen to reference frame, then anchors, pivot
 * and size within a parent, and finally positions set through the transform or read from a
 * template. Coordinates grow to the right and upwards from the lower-left corner, and a Rect holds
 * that corner followed by its size. Expected values are worked out in the 1920x1080 reference
 * frame unless a test resizes the screen.
 */
#include <gtest/gtest.h>

#include "platform/scene/Template.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::RectTransform;

// Input of one layout and its result on two screens. Take "centred": the anchor point is (960,
// 540), the position (0, 100) moves the pivot to (960, 640), and half of 400 by 200 is taken off
// to give the corner (760, 540). On the wider screen the anchor point is x 1170, so the corner
// moves to 970.
struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect at1280x720;   // Reference canvas 1920x1080.
  Rect at2340x1080;  // Reference canvas 2340x1080.
};

// Worked by hand: size = anchor span * parent size + sizeDelta; the pivot sits at the anchor
// point blended by the pivot, plus the anchored position.
const LayoutCase kScreenCases[] = {
    {"lower-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {{10, 20}, {100, 50}},
     {{10, 20}, {100, 50}}},
    {"upper-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {200, 100},
     {{1710, 970}, {200, 100}},
     {{2130, 970}, {200, 100}}},
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 100},
     {400, 200},
     {{760, 540}, {400, 200}},
     {{970, 540}, {400, 200}}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -20},
     {{10, 10}, {1900, 1060}},
     {{10, 10}, {2320, 1060}}},
    {"bottom bar",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 5},
     {-100, 80},
     {{50, 5}, {1820, 80}},
     {{50, 5}, {2240, 80}}},
};

class RectTransformTest : public uitest::UiTest {};

TEST_F(RectTransformTest, ScalerMapsTheScreenToTheReferenceFrame) {
  struct Case {
    int width, height;
    float scale;
    glm::vec2 referenceSize;
  };
  for (Case c : {Case{1280, 720, 2.0f / 3.0f, {1920, 1080}}, Case{2340, 1080, 1.0f, {2340, 1080}},
                 Case{1024, 768, 1024.0f / 1920.0f, {1920, 1440}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::Current().SetSize(c.width, c.height);
    const auto& screen = engine::Screen::Current();
    EXPECT_FLOAT_EQ(engine::CanvasScaler::ScaleFactor(screen), c.scale);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::ReferenceSize(screen).x, c.referenceSize.x);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::ReferenceSize(screen).y, c.referenceSize.y);
    glm::vec2 centre = engine::CanvasScaler::ScreenToReference(screen, screen.Size() * 0.5f);
    EXPECT_FLOAT_EQ(centre.x, c.referenceSize.x / 2);
    EXPECT_FLOAT_EQ(centre.y, c.referenceSize.y / 2);
  }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeUnderTheScaledCanvas) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& object = Scene().CreateObject("Element", &canvas);
  auto& rect = object.AddComponent<RectTransform>();
  // One element serves every case, which works because each pass sets all five layout values
  // again.
  for (const LayoutCase& c : kScreenCases) {
    SCOPED_TRACE(c.name);
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    // The rectangle is read right after each resize with no frame in between, so it must follow
    // the current screen size and not an earlier result.
    engine::Screen::Current().SetSize(1280, 720);
    EXPECT_EQ(rect.GetWorldRect(), c.at1280x720);
    engine::Screen::Current().SetSize(2340, 1080);
    EXPECT_EQ(rect.GetWorldRect(), c.at2340x1080);
  }
}

TEST_F(RectTransformTest, ChildIsLaidOutInsideItsParent) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& panel = Scene().CreateObject("Panel", &canvas).AddComponent<RectTransform>();
  panel.SetSizeDelta({400, 200});
  panel.SetAnchoredPosition({100, 0});  // Centre (1060, 540): spans 860..1260 by 440..640.
  auto& bar = Scene().CreateObject("Bar", &panel.GetGameObject()).AddComponent<RectTransform>();
  bar.SetAnchorMin({0, 0});
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 40});
  bar.SetAnchoredPosition({0, 5});
  // The bar spans the panel's full width of 400 and sits 5 above its lower edge at 440.
  EXPECT_EQ(bar.GetWorldRect(), (Rect{{860, 445}, {400, 40}}));

  // Scaling the panel scales the bar about the panel's pivot.
  panel.SetLocalScale({2, 2, 1});
  // Distances from the pivot (1060, 540) double: the left edge goes from 200 to 400 away, to x
  // 660, and the bottom from 95 to 190 away, to y 350. The bar then covers y 350 to 430, so 400 is
  // inside and 300 is not.
  EXPECT_EQ(bar.GetWorldRect(), (Rect{{660, 350}, {800, 80}}));
  EXPECT_TRUE(bar.ContainsReferencePoint({1000, 400}));
  EXPECT_FALSE(bar.ContainsReferencePoint({1000, 300}));

  // A flat z scale (list items grow as (s, s, 0)) changes nothing: the bar lies in its z = 0 plane.
  panel.SetLocalScale({2, 2, 0});
  // A zero scale leaves the matrix without an inverse, so the point cannot be brought into the
  // bar's space by plain inversion.
  EXPECT_TRUE(bar.ContainsReferencePoint({1000, 400}));
  EXPECT_FALSE(bar.ContainsReferencePoint({1000, 300}));
}

TEST_F(RectTransformTest, InsetsFromTwoEdgesThenFullAnchorsFillTheParent) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& layer = Scene().CreateObject("Normal", &canvas).AddComponent<RectTransform>();
  // Both calls leave a size of zero. Once the anchors span the parent, the size is 1 * 1920 + 0 by
  // 1 * 1080 + 0, and both offsets are zero.
  layer.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 0);
  layer.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, 0);
  layer.SetAnchorMin({0, 0});
  layer.SetAnchorMax({1, 1});
  EXPECT_EQ(layer.GetWorldRect(), (Rect{{0, 0}, {1920, 1080}}));
  EXPECT_EQ(layer.OffsetMin(), glm::vec2(0));
  EXPECT_EQ(layer.OffsetMax(), glm::vec2(0));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& knob = Scene().CreateObject("Knob", &canvas).AddComponent<RectTransform>();
  knob.SetLocalPosition({30, 40, 0});
  EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(30, 40));
  // With centred anchors the origin is (960, 540), and adding (30, 40) gives (990, 580). The
  // setter below goes the other way: (1000, 600) becomes (40, 60).
  EXPECT_EQ(knob.ReferencePosition(), glm::vec2(990, 580));

  knob.SetReferencePosition({1000, 600});
  EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(40, 60));
  EXPECT_EQ(glm::vec2(knob.LocalPosition()), glm::vec2(40, 60));

  // A later layout change keeps the moved position.
  knob.SetSizeDelta({10, 10});
  // The reference position is that of the pivot, which a change of size does not move.
  EXPECT_EQ(knob.ReferencePosition(), glm::vec2(1000, 600));
}

TEST_F(RectTransformTest, TemplateEntryReplacesTheTransform) {
  WriteResource("Prefabs/UI/Badge.prefab.json", R"({
    "name": "Badge", "components": [ { "type": "Canvas" } ],
    "children": [ { "name": "Icon", "components": [ { "type": "RectTransform",
      "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
      "anchoredPosition": [-20, 30], "sizeDelta": [64, 32] } ] } ] })");
  auto badge = Runtime().GetResources().LoadTemplate("Prefabs/UI/Badge");
  ASSERT_TRUE(badge);
  engine::GameObject& copy = badge->Instantiate(Scene(), nullptr);
  // The cast succeeds only if the template's RectTransform has become the object's transform
  // instead of sitting beside a plain one.
  auto* icon = dynamic_cast<RectTransform*>(&copy.FindChild("Icon")->GetTransform());
  ASSERT_TRUE(icon);
  // The anchor (1920, 0) plus (-20, 30) puts the lower-right pivot at (1900, 30); taking off the
  // width of 64 gives x 1836.
  EXPECT_EQ(icon->GetWorldRect(), (Rect{{1836, 30}, {64, 32}}));
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "template"));
}

}  // namespace
