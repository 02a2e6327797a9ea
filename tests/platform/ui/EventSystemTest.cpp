/*
 * Drives the UI event system with simulated pointers and checks which object is hit, which handler
 * is told and in what order. Pointer calls only queue work; the events reach handlers when a frame
 * runs, so the helpers end with Frames(1) before anything is checked. Recorder components append
 * to one journal in the fixture, which gives the order across several objects. The later tests put
 * buttons and a slider on the same path and check their clicks, tints and values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::PointerEventData;

// Writes "object:event" for every pointer event it receives, in order, into a shared journal.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // Not owned, and written through without a null check, so it must be set before the first event
  // arrives. Record() does this right after adding the component.
  std::vector<std::string>* journal = nullptr;

  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
  void OnDrag(PointerEventData& data) override {
    // The delta is in screen pixels and the cast drops the fraction: a move of 100 reference units
    // is 66.67 pixels and is written as "drag 66".
    Write("drag " + std::to_string(int(data.delta.x)));
  }
  void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

 private:
  void Write(const std::string& event) { journal->push_back(GetGameObject().Name() + ":" + event); }
};

// Screen 1280x720 maps to reference 1920x1080 at 2/3: reference points are given below and turned
// into screen pixels where the pointer is pressed.
glm::vec2 Screen(glm::vec2 reference) {
  // 1280 / 1920 and 720 / 1080 are both 2/3, so one factor serves both axes: reference (150, 300)
  // becomes pixel (100, 200).
  return reference * (2.0f / 3.0f);
}

class EventSystemTest : public uitest::UiTest {
 protected:
  EventSystem& Events() { return Runtime().Service<EventSystem>(); }
  // Several objects may be recorded in one test; they share the journal, and the object name at
  // the start of each entry tells them apart.
  Recorder& Record(GameObject& object) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal_;
    return recorder;
  }
  GameObject* HitAt(glm::vec2 reference) { return Events().Raycast(Screen(reference)); }
  // Press and release are both queued before the single frame, so that one input phase handles the
  // whole tap.
  void Tap(glm::vec2 reference) {
    Events().PointerDown(0, Screen(reference));
    Events().PointerUp(0, Screen(reference));
    Frames(1);
  }
  // The stop halfway yields two separate moves, hence two drag steps of equal length. With `from`
  // equal to `to` the moves have no length and the gesture amounts to a tap.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Events().PointerDown(0, Screen(from));
    Events().PointerMove(0, Screen((from + to) * 0.5f));
    Events().PointerMove(0, Screen(to));
    Events().PointerUp(0, Screen(to));
    Frames(1);
  }

  std::vector<std::string> journal_;
};

TEST_F(EventSystemTest, RaycastPicksTheTopmostTarget) {
  // Two overlapping canvases; inside each, overlapping images in child order.
  auto& low = MakeCanvas("Low", 10);
  auto& lowBack = MakeImage("LowBack", low, {{0, 0}, {1000, 1000}});
  auto& lowFront = MakeImage("LowFront", low, {{0, 0}, {300, 300}});
  auto& high = MakeCanvas("High", 20);
  auto& highImage = MakeImage("HighImage", high, {{200, 200}, {200, 200}});
  auto& glass = MakeImage("Glass", high, {{500, 500}, {200, 200}});
  glass.raycastTarget = false;
  auto& hidden = MakeImage("Hidden", high, {{800, 800}, {100, 100}});
  hidden.GetGameObject().SetActive(false);
  auto& deaf = MakeCanvas("Deaf", 30, /*takesInput=*/false);
  MakeImage("DeafImage", deaf, {{0, 0}, {100, 100}});

  struct Case {
    const char* name;
    glm::vec2 point;
    GameObject* expected;
  };
  // Rectangles are given as corner and size. Point (250, 250) lies in LowBack, LowFront and
  // HighImage, and order 20 beats 10. (150, 150) is left of HighImage, so the choice is between
  // the two Low images. (600, 600) is inside Glass and (850, 850) inside Hidden, yet both fall
  // through to LowBack, which ends at 1000.
  const Case cases[] = {
      {"higher sorting order wins though created later", {250, 250}, &highImage.GetGameObject()},
      {"last drawn child wins within a canvas", {150, 150}, &lowFront.GetGameObject()},
      {"a canvas without input receiver is skipped", {50, 50}, &lowFront.GetGameObject()},
      {"a non-raycast image lets the press through", {600, 600}, &lowBack.GetGameObject()},
      {"an inactive object is not hit", {850, 850}, &lowBack.GetGameObject()},
      {"nothing outside every rectangle", {1500, 1000}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HitAt(c.point), c.expected);
  }

  // Raising the low canvas above the high one turns the result round.
  low.GetComponent<engine::Canvas>()->sortingOrder = 25;
  // Order 25 now beats 20 at the same point; the change takes effect without a frame in between.
  EXPECT_EQ(HitAt({250, 250}), &lowFront.GetGameObject());
}

// Normal is created after PopUp under the same root, so child order alone would put Page on top of
// Dialog. The orders 4500 and 1500 decide instead. The root takes no input itself, which must not
// silence the canvases nested in it.
TEST_F(EventSystemTest, NestedCanvasWithOverrideSortingDrawsByItsOwnOrder) {
  auto& root = MakeCanvas("Root", 0, /*takesInput=*/false);
  auto& popUp = MakeCanvas("PopUp", 4500, true, &root);
  auto& normal = MakeCanvas("Normal", 1500, true, &root);
  auto& dialog = MakeImage("Dialog", popUp, {{0, 0}, {500, 500}});
  MakeImage("Page", normal, {{0, 0}, {1920, 1080}});
  EXPECT_EQ(HitAt({100, 100}), &dialog.GetGameObject());
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerUpTheChainInTheInputPhase) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& card = MakeImage("Card", canvas, {{0, 0}, {400, 400}});
  Record(card.GetGameObject());
  // A plain decoration on the card: it is hit, the card handles.
  MakeImage("Icon", card.GetGameObject(), {{10, 10}, {50, 50}});

  // (20, 20) lies inside Icon, which spans 10 to 60 and has no handler, so the search goes on to
  // its parent Card.
  Events().PointerDown(0, Screen({20, 20}));
  EXPECT_TRUE(journal_.empty()) << "events wait for the input phase of the frame";
  Events().PointerUp(0, Screen({20, 20}));
  Frames(1);
  // Enter comes before down, and the exit comes last because the pointer ends with its release.
  EXPECT_EQ(journal_, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click",
                                                "Card:exit"}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameObjectWithoutDrag) {
  auto& canvas = MakeCanvas("Canvas", 0);
  Record(MakeImage("A", canvas, {{0, 0}, {100, 100}}).GetGameObject());
  Record(MakeImage("B", canvas, {{200, 0}, {100, 100}}).GetGameObject());

  struct Case {
    const char* name;
    glm::vec2 from, to;
    std::vector<std::string> events;
  };
  // The small move is 4 reference units, or 2.67 pixels, and starts no drag. From 20 to 80 there
  // are two steps of 30 units, 20 pixels each. From 50 to 250 the halfway point 150 lies in the
  // gap between A, ending at 100, and B, starting at 200: A gets its exit before the drag begins,
  // B its enter on the second move. A keeps the drag and the up event even while the pointer is
  // over B.
  const Case cases[] = {
      {"tap", {50, 50}, {50, 50}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
      {"move under the threshold is still a click",
       {50, 50},
       {54, 50},
       {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
      {"drag within the object is no click",
       {20, 50},
       {80, 50},
       {"A:enter", "A:down", "A:begin-drag", "A:drag 20", "A:drag 20", "A:up", "A:end-drag",
        "A:exit"}},
      {"release on another object is no click",
       {50, 50},
       {250, 50},
       {"A:enter", "A:down", "A:exit", "A:begin-drag", "A:drag 66", "B:enter", "A:drag 66", "A:up",
        "A:end-drag", "B:exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal is shared by the cases, and Drag has already run its frame when the entries are
    // compared.
    journal_.clear();
    Drag(c.from, c.to);
    EXPECT_EQ(journal_, c.events);
  }
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& image = MakeImage("Start", canvas, {{0, 0}, {200, 100}});
  auto& button = image.GetGameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });

  Tap({100, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.Tint(), button.normalColor);

  // The disabled tint shows at once, before a frame runs. The tap that follows must leave the
  // count at 1.
  button.SetInteractable(false);
  EXPECT_EQ(image.Tint(), button.disabledColor);
  Tap({100, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Events().CheckPressable(button), EventSystem::PressCheck::NotInteractable);

  button.SetInteractable(true);
  // The button can be pressed again here, so an unchanged count shows that the listeners are gone
  // and that a click without listeners does no harm.
  button.onClick.RemoveAllListeners();
  Tap({100, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PageOpenedDuringAPressTakesTheRelease) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& button = MakeImage("Start", canvas, {{0, 0}, {200, 100}})
                     .GetGameObject()
                     .AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Events().PointerDown(0, Screen({100, 50}));
  // Delivers the press while the button is still on top. Only then does the dialog open at order
  // 100 over the same point, so the release lands on another object and no click follows.
  Frames(1);
  auto& popUp = MakeCanvas("PopUp", 100);
  MakeImage("Dialog", popUp, {{0, 0}, {500, 500}});
  Events().PointerUp(0, Screen({100, 50}));
  Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PressedButtonShowsThePressedTint) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& image = MakeImage("Start", canvas, {{0, 0}, {200, 100}});
  auto& button = image.GetGameObject().AddComponent<engine::Button>();
  Events().PointerDown(0, Screen({100, 50}));
  // The frame runs between press and release because the pressed state lasts only while the
  // pointer is held; a Tap would pass through it unseen.
  Frames(1);
  EXPECT_EQ(image.Tint(), button.pressedColor);
  EXPECT_EQ(button.CurrentState(), engine::Selectable::State::Pressed);
  Events().PointerUp(0, Screen({100, 50}));
  Frames(1);
  EXPECT_EQ(image.Tint(), button.normalColor);
}

TEST_F(EventSystemTest, PressCheckTellsHiddenCoveredAndPressable) {
  auto& canvas = MakeCanvas("Canvas", 0);
  auto& button = MakeImage("Play", canvas, {{0, 0}, {200, 100}})
                     .GetGameObject()
                     .AddComponent<engine::Button>();
  EXPECT_EQ(Events().CheckPressable(button), EventSystem::PressCheck::Pressable);
  // The point is the centre of the 200 by 100 button, returned in screen pixels rather than
  // reference units.
  EXPECT_EQ(Events().PressPoint(button), Screen({100, 50}));

  auto& popUp = MakeCanvas("PopUp", 100);
  // Fills the whole reference frame on a higher canvas, so the button has no visible part left.
  auto& cover = MakeImage("Cover", popUp, {{0, 0}, {1920, 1080}});
  EXPECT_EQ(Events().CheckPressable(button), EventSystem::PressCheck::Covered);
  // A label inside the button is part of it, not a cover.
  cover.GetGameObject().SetActive(false);
  auto& label = MakeRect("Label", button.GetGameObject(), {{0, 0}, {200, 100}});
  label.AddComponent<engine::Text>();
  EXPECT_EQ(Events().CheckPressable(button), EventSystem::PressCheck::Pressable);

  // The button itself stays active; switching off the canvas above it is enough to count as
  // hidden.
  canvas.SetActive(false);
  EXPECT_EQ(Events().CheckPressable(button), EventSystem::PressCheck::Hidden);
}

TEST_F(EventSystemTest, DraggingTheSliderSetsItsValue) {
  auto& canvas = MakeCanvas("Canvas", 0);
  // A 400-wide track from x 100 to 500, its fill and handle in an area of the same size.
  auto& track = MakeImage("Slider", canvas, {{100, 100}, {400, 40}});
  auto& area = MakeRect("Area", track.GetGameObject(), {{0, 0}, {400, 40}});
  auto& fill = MakeRect("Fill", area, {{0, 0}, {0, 0}});
  auto& handle = MakeRect("Handle", area, {{0, 0}, {20, 40}});
  auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
  slider.fillRect = engine::HandleOf(RectOf(fill));
  slider.handleRect = engine::HandleOf(RectOf(handle));
  slider.SetMinValue(0);
  slider.SetMaxValue(10);
  std::vector<float> heard;
  // Added after the range is set, so the list holds changes made by the drag alone. The release at
  // the last position adds no fourth entry.
  slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });

  Drag({200, 120}, {400, 120});  // Press at a quarter, then the middle, then three quarters.
  EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
  EXPECT_THAT(heard, testing::Pointwise(testing::FloatEq(), {2.5f, 5.0f, 7.5f}));
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMax().y, 1.0f);
  EXPECT_FLOAT_EQ(RectOf(handle).AnchorMin().x, 0.75f);

  // Past the end clamps; whole numbers round.
  slider.SetWholeNumbers(true);
  // The halfway point 650 and the end 900 both lie beyond the track's end at 500, so the value
  // stops at the maximum of 10.
  Drag({400, 120}, {900, 120});
  EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
  slider.SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider.Value(), 3.0f);

  // A disabled slider ignores the pointer.
  slider.SetInteractable(false);
  // An enabled slider would end near 1 here, since (150 - 100) / 400 of 10 is 1.25, so the
  // unchanged 3 shows that the drag was ignored.
  Drag({100, 120}, {150, 120});
  EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
}

TEST_F(EventSystemTest, ReleaseWithoutPressAndUnknownPointersAreIgnored) {
  auto& canvas = MakeCanvas("Canvas", 0);
  Record(MakeImage("A", canvas, {{0, 0}, {100, 100}}).GetGameObject());
  // Ids 3 and 4 were never pressed, though both calls point at A. Neither may reach the recorder,
  // not even as an enter, or leave an entry in Pointers().
  Events().PointerUp(3, Screen({50, 50}));
  Events().PointerMove(4, Screen({50, 50}));
  Frames(1);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(Events().Pointers().empty());
}

}  // namespace
