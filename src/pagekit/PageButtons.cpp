/*
 * Attaches click actions to a page's buttons, singly or by position.
 */
#include "pagekit/PageButtons.h"

#include "platform/ui/Button.h"

void BindButton(const engine::Handle<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* live = button.Get()) live->onClick.AddListener(std::move(action));
}

void BindButtons(const std::vector<engine::Handle<engine::Button>>& buttons,
                 std::initializer_list<std::function<void()>> actions) {
  auto button = buttons.begin();
  // An unset button still uses up its action, so the later pairs stay aligned.
  for (auto action = actions.begin(); action != actions.end() && button != buttons.end();
       ++action, ++button)
    BindButton(*button, *action);
}
