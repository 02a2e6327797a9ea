/*
 * Checks how actions are attached to the click events of buttons, both one at a time and as a list
 * matched by position. Buttons are real components in the fixture's scene, and a click is a direct
 * call of onClick.Invoke, so no frame has to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagekit/PageButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "tests/support/TestRuntime.h"

namespace {

class PageButtonsTest : public testsupport::RuntimeTest {
 protected:
  /// `count` buttons, each on an object of its own; `unset` leaves that slot empty, as an
  /// editor may.
  std::vector<engine::Handle<engine::Button>> Buttons(int count, int unset = -1) {
    std::vector<engine::Handle<engine::Button>> buttons;
    for (int i = 0; i < count; ++i) {
      if (i == unset) {
        // An empty handle takes the slot, so later buttons keep their index and with it their
        // action.
        buttons.emplace_back();
        continue;
      }
      engine::GameObject& object = Scene().CreateObject("Button" + std::to_string(i));
      buttons.push_back(engine::HandleOf(object.AddComponent<engine::Button>()));
    }
    return buttons;
  }
};

TEST_F(PageButtonsTest, AButtonListBindsInOrderAndSkipsWhatIsMissing) {
  struct Case {
    const char* name;
    int buttons;
    int unset;
    std::string expected;
  };
  const Case cases[] = {
      {"as many buttons as actions", 3, -1, "a|b|c|"},
      {"more buttons than actions", 4, -1, "a|b|c||"},
      {"fewer buttons than actions", 2, -1, "a|b|"},
      {"an unset button keeps its place", 3, 1, "a||c|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string heard;
    auto buttons = Buttons(c.buttons, c.unset);
    BindButtons(buttons, {[&] { heard += 'a'; }, [&] { heard += 'b'; }, [&] { heard += 'c'; }});
    // What each click does, button by button.
    std::string clicks;
    for (const auto& button : buttons) {
      if (button) button->onClick.Invoke();
      // The bar is added for unset and unbound buttons too, which makes positions visible: with
      // slot 1 unset the turns add "a|", "|" and "c|", giving "a||c|".
      clicks += heard + '|';
      heard.clear();
    }
    EXPECT_EQ(clicks, c.expected);
  }
}

TEST_F(PageButtonsTest, AnUnsetButtonIsSkipped) {
  int clicks = 0;
  // Binding to an empty handle must simply return.
  BindButton({}, [&] { ++clicks; });
  auto buttons = Buttons(1);
  BindButton(buttons[0], [&] { ++clicks; });
  buttons[0]->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
