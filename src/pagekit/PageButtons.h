#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/scene/Handle.h"

namespace engine {
class Button;
}  // namespace engine

/// Adds `action` to the click listeners of `button`; a button the page's editor left unset is
/// skipped, as pages ship with optional buttons.
void BindButton(const engine::Handle<engine::Button>& button, std::function<void()> action);
/// Binds an Entity's button list in order: `actions[i]` to `buttons[i]`. Where one list is
/// longer, its extra entries are left alone.
void BindButtons(const std::vector<engine::Handle<engine::Button>>& buttons,
                 std::initializer_list<std::function<void()>> actions);
