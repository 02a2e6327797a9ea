/*
 * Both calls go straight to the shared core, so dyCore must be set.
 */
#include "framework/tween/Tweener.h"

namespace Dy {

void Tweener::OnComplete(std::function<void()> action) const {
  dyCore->_action = std::move(action);
}

void Tweener::OnKill() const {
  dyCore->Kill();
}

}  // namespace Dy
