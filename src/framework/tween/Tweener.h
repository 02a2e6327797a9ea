#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/tween/DyCore.h"

namespace Dy {

/// The caller's handle of a running tween; copies refer to the same tween.
class Tweener {
 public:
  /// The operation's name and the animated object's instance id ("DyScale12"); descriptive only.
  std::string id;
  std::shared_ptr<DyCore<float>> dyCore;

  /// Sets the action run once after the last cycle, replacing an earlier one.
  void OnComplete(std::function<void()> action) const;
  /// Stops the tween where it is, without its completion action; nothing once it has finished.
  void OnKill() const;
};

}  // namespace Dy
