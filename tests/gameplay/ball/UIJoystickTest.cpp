/*
 * Checks that the on-screen joystick turns a drag or a held key into a knob offset and a value
 * that the game reads from the static UIJoystick::position. Drags are made by calling the pointer
 * handlers directly; keys are set on the input device and take effect in the next frame. Since the
 * value is static, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "gameplay/ball/BallTypes.h"
#include "gameplay/ball/UIJoystick.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestRuntime.h"

namespace {

/// A joystick at the centre of the reference screen with its knob as its child, both pivoted at
/// their centres, so the knob's local position is its offset from the joystick's centre.
class UIJoystickTest : public testsupport::RuntimeTest {
 protected:
  UIJoystickTest() {
    engine::RegisterUiComponents();
    RegisterGameplayBallTypes();
    UIJoystick::ResetForTests();
    engine::GameObject& pad = Scene().CreateObject("Joystick");
    auto& padRect = pad.AddComponent<engine::RectTransform>();
    padRect.SetSizeDelta({200.0f, 200.0f});
    padRect.SetAnchoredPosition({0.0f, 0.0f});
    engine::GameObject& knob = Scene().CreateObject("Knob", &pad);
    knob.AddComponent<engine::RectTransform>().SetSizeDelta({60.0f, 60.0f});
    joystick_ = &pad.AddComponent<UIJoystick>();
    // The knob is handed over before the first frame runs, so no frame finds the joystick without
    // its target.
    joystick_->target = engine::HandleOf(knob.GetTransform());
    Frames(1);
    // Drags are given in reference units, so the centre is kept in the same units for DragBy to
    // add its offsets to.
    centre_ = padRect.ReferencePosition();
  }
  // A test may end in the middle of a drag, and the value it leaves would show up in the next one.
  ~UIJoystickTest() override { UIJoystick::ResetForTests(); }

  /// A drag that has reached `offset` reference units from the joystick's centre.
  void DragBy(const glm::vec2& offset) {
    engine::PointerEventData pointer;
    // Only OnDrag is given a position. The drag stays open afterwards, so a test can look at the
    // pushed joystick until it calls Release.
    joystick_->OnBeginDrag(pointer);
    pointer.referencePosition = centre_ + offset;
    joystick_->OnDrag(pointer);
  }
  void Release() {
    engine::PointerEventData pointer;
    joystick_->OnEndDrag(pointer);
  }
  glm::vec3 KnobOffset() const { return joystick_->target->LocalPosition(); }
  engine::Input& Device() { return Runtime().Service<engine::Input>(); }

  UIJoystick* joystick_ = nullptr;
  glm::vec2 centre_{0.0f};
};

// At radius 50, f is 49/48 clamped to 1, so a knob at (30, -20) reads (0.6, -0.4). The drag (60,
// 80) is 100 long and is cut to 50 along its own direction, which gives (30, 40). At radius 2 the
// divisor 2 - r is zero, and the value must still come out as 0.
TEST_F(UIJoystickTest, ValueIsTheKnobOffsetOverTheRadius) {
  struct Case {
    const char* name;
    float radius;
    glm::vec2 drag;
    glm::vec2 knob;
    glm::vec2 value;
  };
  // f = clamp((1 - r) / (2 - r), 0, 1): 1 above r = 2, none at 2, 1/3 at r = 0.5.
  const Case cases[] = {
      {"inside the travel", 50.0f, {30.0f, -20.0f}, {30.0f, -20.0f}, {0.6f, -0.4f}},
      {"clamped to the travel", 50.0f, {0.0f, 100.0f}, {0.0f, 50.0f}, {0.0f, 1.0f}},
      {"diagonal past the travel", 50.0f, {60.0f, 80.0f}, {30.0f, 40.0f}, {0.6f, 0.8f}},
      {"radius 2 reads zero", 2.0f, {10.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 0.0f}},
      {"small radius scales by f", 0.5f, {10.0f, 0.0f}, {0.5f, 0.0f}, {1.0f / 3.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the drag, which limits the knob's travel by it.
    joystick_->radius = c.radius;
    DragBy(c.drag);
    EXPECT_TRUE(joystick_->isDragging);
    EXPECT_NEAR(KnobOffset().x, c.knob.x, 1e-3f);
    EXPECT_NEAR(KnobOffset().y, c.knob.y, 1e-3f);
    EXPECT_NEAR(UIJoystick::position.x, c.value.x, 1e-5f);
    EXPECT_NEAR(UIJoystick::position.y, c.value.y, 1e-5f);
    // Ends the drag, so the next case begins with a centred knob.
    Release();
  }
}

TEST_F(UIJoystickTest, ReleaseCentresTheKnobAndReadsZero) {
  int begins = 0;
  int ends = 0;
  joystick_->onDragBegin.AddListener([&] { ++begins; });
  joystick_->onDragEnd.AddListener([&] { ++ends; });
  DragBy({40.0f, 10.0f});
  Release();
  EXPECT_EQ(UIJoystick::position, glm::vec2(0.0f));
  EXPECT_FALSE(joystick_->isDragging);
  EXPECT_NEAR(glm::length(KnobOffset()), 0.0f, 1e-4f);
  // DragBy also sends a move, which must not count as another begin.
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(UIJoystickTest, KeysMoveTheKnobAsADragWould) {
  // A held key pushes the knob to the full travel of 50, which reads as 1. The frame after it is
  // needed for the key to be seen.
  Device().SetKey("right", true);
  Frames(1);
  EXPECT_TRUE(joystick_->isDragging);
  EXPECT_NEAR(UIJoystick::position.x, 1.0f, 1e-5f);
  EXPECT_NEAR(UIJoystick::position.y, 0.0f, 1e-5f);
  EXPECT_NEAR(KnobOffset().x, 50.0f, 1e-3f);

  // Letting go of the key must end the drag just as lifting the finger does.
  Device().SetKey("right", false);
  Frames(1);
  EXPECT_FALSE(joystick_->isDragging);
  EXPECT_EQ(UIJoystick::position, glm::vec2(0.0f));
  EXPECT_NEAR(glm::length(KnobOffset()), 0.0f, 1e-4f);
}

TEST_F(UIJoystickTest, AFingerWinsOverTheKeys) {
  Device().SetKey("left", true);
  Frames(1);
  DragBy({0.0f, 25.0f});
  // The left key is still down in this frame and alone would give x = -1. The finger's 25 of 50
  // units must stand instead, as y = 0.5.
  Frames(1);
  EXPECT_NEAR(UIJoystick::position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(UIJoystick::position.y, 0.5f, 1e-5f);
}

}  // namespace
