/*
 * Checks that the scroll list and the colour picker work when they are built from a JSON template
 * instead of from code. The page is written as a resource, loaded, instantiated into the test
 * scene and run for some frames; simulated pointer presses then drive each widget. Positions are
 * worked out in reference units and turned into screen pixels by Screen before they reach the
 * pointer.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "WidgetsTest.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "widgets/ColorPick.h"
#include "widgets/FScrollPage.h"

namespace {

using WidgetLayoutTest = widgetstest::WidgetsTest;

// A page as a layout writes it: a row of three items and a picker, every setting and reference
// given by its registered field name.
constexpr const char* kPage = R"({
  "name": "Page", "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" } ],
  "children": [
    { "name": "List",
      "components": [
        { "type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [1200, 400] },
        { "type": "Image", "color": "#00000000" },
        { "type": "FScrollPage", "Content": "#List/Content", "ScrollSize": [200, 300],
          "Margin": [20, 0], "SlideType": 0, "SlideCoefficient": 0.1, "PicthScale": 0.2 } ],
      "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ],
        "children": [
          { "name": "A", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                                         { "type": "FScrollItem" } ] },
          { "name": "B", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                                         { "type": "FScrollItem" } ] },
          { "name": "C", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                                         { "type": "FScrollItem" } ] } ] } ] },
    { "name": "Picker",
      "components": [
        { "type": "RectTransform", "anchoredPosition": [0, -250], "sizeDelta": [600, 300] },
        { "type": "ColorPick", "Saturation": "#Picker/Square", "Hue": "#Picker/Bar",
          "Paint": "#Picker/Result", "Point_Stauration": "#Picker/Square/Point",
          "Point_Hue": "#Picker/Bar/Point" } ],
      "children": [
        { "name": "Square",
          "components": [ { "type": "RectTransform", "sizeDelta": [200, 200] },
                          { "type": "Image" }, { "type": "ColorPickClick" } ],
          "children": [ { "name": "Point", "components": [
            { "type": "RectTransform", "sizeDelta": [12, 12] },
            { "type": "Image", "raycastTarget": false } ] } ] },
        { "name": "Bar",
          "components": [ { "type": "RectTransform", "anchoredPosition": [200, 0],
                            "sizeDelta": [40, 200] },
                          { "type": "Image" }, { "type": "ColorPickClick" } ],
          "children": [ { "name": "Point", "components": [
            { "type": "RectTransform", "sizeDelta": [40, 6] },
            { "type": "Image", "raycastTarget": false } ] } ] },
        { "name": "Result", "components": [
          { "type": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [60, 60] },
          { "type": "Image" } ] } ] } ] })";

// Both widgets live in one copy of the page and are exercised in turn, the list first. The event
// journal is not cleared in between, so the check at the end covers the whole run.
TEST_F(WidgetLayoutTest, APageLaidOutWithTheWidgetsWorksAsLaidOut) {
  // The file is written with its .prefab.json ending, while LoadTemplate is given the path without
  // it.
  WriteResource("Prefabs/UI/WidgetPage.prefab.json", kPage);
  auto page = Runtime().GetResources().LoadTemplate("Prefabs/UI/WidgetPage");
  ASSERT_TRUE(page);
  engine::GameObject& copy = page->Instantiate(Scene(), nullptr);
  // Checked before any frame runs, so a setting or reference that logs an error during
  // instantiation stops the test here, not as a puzzling failure further down.
  ASSERT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
  Frames(24);

  // The list initialised itself when it started and centred its first item.
  auto* list = copy.FindPath("List")->GetComponent<FScrollPage::FScrollPage>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->ScollList.size(), 3u);
  EXPECT_EQ(list->GetNowItemID(), 0);
  // The downcast is unchecked and relies on C declaring a RectTransform in the template.
  auto& c = static_cast<engine::RectTransform&>(copy.FindPath("List/Content/C")->GetTransform());
  // Items are one ScrollSize width plus one Margin apart, 200 + 20 = 220, so the third sits at 2 *
  // 220 = 440 from the first.
  EXPECT_EQ(c.AnchoredPosition(), glm::vec2(440, 0));
  // A tap on the last item (the list's centre is the reference point (960, 740)) centres it.
  glm::vec2 overC = Screen({960 + 440, 740});
  // Down and up come at the same point with no frame between them, which makes this a tap and not
  // a drag. The frames that follow give the list time to move to the item.
  Pointer().PointerDown(0, overC);
  Pointer().PointerUp(0, overC);
  Frames(24);
  EXPECT_EQ(list->GetNowItemID(), 2);

  // The picker hears its two areas: a press at the square's top right corner (the square's
  // centre is (960, 290)) picks the pure red of the starting hue.
  auto* picker = copy.FindPath("Picker")->GetComponent<ColorPick>();
  ASSERT_TRUE(picker);
  // The template does not set this field, so a non-null value shows that the picker filled it in
  // while running.
  ASSERT_TRUE(picker->Saturation_Sprite);
  // The square is 200 units wide, so an offset of 99 from its centre stays one unit inside the
  // corner. That is 199/200 = 0.995 of the way across and up, which is why the colour is compared
  // with bounds and not with exact red.
  glm::vec2 topRight = Screen({960 + 99, 290 + 99});
  Pointer().PointerDown(0, topRight);
  Pointer().PointerUp(0, topRight);
  Frames(1);
  glm::vec4 paint = picker->Paint->color;
  EXPECT_GT(paint.r, 0.97f);
  EXPECT_LT(paint.g, 0.03f);
  // Exact equality also rules out extra events: the press and release together publish one change,
  // and neither the picker's start nor the list's scrolling adds another.
  EXPECT_EQ(published_, std::vector<std::string>{"ColorChanging"});
}

}  // namespace
