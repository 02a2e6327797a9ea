/*
 * Checks how the input service turns keys, a gamepad stick, sensor readings and pointers into what
 * a game reads. Keys and the stick add up to one virtual stick, which tilts a virtual device
 * unless a sensor reading has been set. Escape raises a back event to handlers at once, while
 * pointer events wait in a queue until the next frame and then reach the UI.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Input;

class InputTest : public testsupport::RuntimeTest {
 protected:
  Input& In() { return Runtime().Service<Input>(); }
};

TEST_F(InputTest, FlatVirtualDeviceReadsOneGDownTheScreen) {
  glm::vec3 g = In().Acceleration();
  EXPECT_EQ(g, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(InputTest, KeysTiltTheVirtualDeviceLikeAPhone) {
  struct Case {
    const char* name;
    // Key names are given in mixed case on purpose: "Right", "a" and "W" must all be recognised.
    std::vector<const char*> keys;
    glm::vec2 stick;
  };
  // Up and right together give (1, 1), of length 1.414. Scaled to length one, each part is about
  // 0.707.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {"right arrow", {"Right"}, {1.0f, 0.0f}},
      {"a", {"a"}, {-1.0f, 0.0f}},
      {"w", {"W"}, {0.0f, 1.0f}},
      {"down arrow", {"Down"}, {0.0f, -1.0f}},
      {"opposite keys cancel", {"Left", "d"}, {0.0f, 0.0f}},
      {"diagonal keeps full length", {"Up", "Right"}, {diagonal, diagonal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* key : c.keys) In().SetKey(key, true);
    glm::vec2 stick = In().VirtualStick();
    EXPECT_NEAR(stick.x, c.stick.x, 1e-6f);
    EXPECT_NEAR(stick.y, c.stick.y, 1e-6f);
    // Tilt moves part of the one g from z into x and y, so z shrinks as they grow and stays
    // negative while the screen faces up.
    glm::vec3 g = In().Acceleration();
    EXPECT_NEAR(g.x, c.stick.x * Input::kVirtualTiltG, 1e-6f);
    EXPECT_NEAR(g.y, c.stick.y * Input::kVirtualTiltG, 1e-6f);
    // Still one g in all: the device is tilted, not shaken.
    EXPECT_NEAR(std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z), 1.0f, 1e-5f);
    EXPECT_LT(g.z, 0.0f);
    // The cases share one Input, so a key left down would add to the next case's stick.
    In().ReleaseAllKeys();
  }
}

TEST_F(InputTest, GamepadStickAddsToKeysAndIsClampedToLengthOne) {
  In().SetGamepadStick({0.5f, 0.0f});
  EXPECT_NEAR(In().VirtualStick().x, 0.5f, 1e-6f);
  In().SetKey("right", true);
  // 0.5 from the stick plus 1 from the key is 1.5, clamped to 1. Below, the key and the stick at
  // right angles give (1, 1), also cut to length one.
  EXPECT_NEAR(In().VirtualStick().x, 1.0f, 1e-6f);
  In().SetGamepadStick({0.0f, 1.0f});
  EXPECT_NEAR(glm::length(In().VirtualStick()), 1.0f, 1e-6f);
}

TEST_F(InputTest, ASensorReadingWinsOverTheVirtualTiltUntilCleared) {
  In().SetKey("left", true);
  In().SetAcceleration({0.1f, -0.2f, -0.97f});
  // Compared exactly: a sensor reading is passed on as it is, neither scaled to one g nor mixed
  // with the key still held. That key shows again once the reading is cleared.
  EXPECT_EQ(In().Acceleration(), glm::vec3(0.1f, -0.2f, -0.97f));
  In().ClearAcceleration();
  EXPECT_NEAR(In().Acceleration().x, -Input::kVirtualTiltG, 1e-6f);
}

TEST_F(InputTest, EscapeRaisesBackOncePerPress) {
  int backs = 0;
  int id = In().AddBackHandler([&] { ++backs; });
  In().SetKey("Escape", true);
  In().SetKey("escape", true);  // Held: no second press.
  EXPECT_EQ(backs, 1);
  In().SetKey("escape", false);
  In().SetKey("escape", true);
  EXPECT_EQ(backs, 2);
  In().RemoveBackHandler(id);
  In().SetKey("escape", false);
  In().SetKey("escape", true);
  EXPECT_EQ(backs, 2);
}

TEST_F(InputTest, ABackHandlerMayRemoveItselfWhileBackIsRaised) {
  int calls = 0;
  // Declared before the lambda, which captures it by reference, because the id is known only after
  // AddBackHandler returns.
  int id = 0;
  id = In().AddBackHandler([&] {
    ++calls;
    In().RemoveBackHandler(id);
  });
  In().AddBackHandler([&] { ++calls; });
  In().RaiseBack();
  In().RaiseBack();
  // The first raise calls both handlers, the second only the one that stayed: 2 + 1 = 3. Removal
  // during the raise must not make the other handler be skipped.
  EXPECT_EQ(calls, 3);
}

TEST_F(InputTest, MouseAsPointerZeroClicksAButtonThroughTheEventSystem) {
  engine::RegisterUiComponents();
  engine::GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.ReplaceTransform(std::make_shared<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject& buttonObject = Scene().CreateObject("Button", &canvas);
  auto rect = std::make_shared<engine::RectTransform>();
  buttonObject.ReplaceTransform(rect);
  rect->SetSizeDelta({400.0f, 200.0f});  // Centred on the 1280x720 screen.
  buttonObject.AddComponent<engine::Image>();
  auto& button = buttonObject.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Frames(1);

  glm::vec2 centre(640.0f, 360.0f);
  In().PointerDown(0, centre);
  // A move of two pixels stays well inside the 400 by 200 button and must still count as a click,
  // not a drag.
  In().PointerMove(0, centre + glm::vec2(2.0f, 0.0f));
  In().PointerUp(0, centre + glm::vec2(2.0f, 0.0f));
  EXPECT_EQ(clicks, 0);  // Queued until the input phase of the next frame.
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // Releasing pointer zero must also drop it from the list, or it would look held in later frames.
  EXPECT_TRUE(In().Pointers().empty());

  // A release without a press (a pointer that went down elsewhere) is not passed on.
  In().PointerUp(0, centre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
