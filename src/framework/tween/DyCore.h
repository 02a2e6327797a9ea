#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/tween/DyAlgorithm.h"

namespace Dy {

/// The part of a running tween that does not depend on its progress type: its scheduler loop id
/// and the game clock.
class DyCoreBase {
 protected:
  DyCoreBase();
  /// The game clock, in seconds.
  static float Now();
  /// Registers `step` as the keyed late-phase loop of this tween.
  void AddLoop(std::function<void()> step) const;
  void RemoveLoop() const;

 private:
  std::string loopId_;
};

/// The state of one running tween. It keeps itself alive through its late-phase loop, so a caller
/// may drop every Tweener of a tween that should simply run to its end.
template <class T>
class DyCore : public DyCoreBase, public std::enable_shared_from_this<DyCore<T>> {
 public:
  using ProgressFunction = std::function<T(Ease, float startTime)>;
  /// Writes the property for a progress; answers whether the cycle is finished.
  using ApplyFunction = std::function<bool(T progress, bool backwards, LoopType)>;

  /// A new tween whose first cycle starts now, already running.
  static std::shared_ptr<DyCore> Start(ProgressFunction progress, ApplyFunction apply) {
    auto core = std::shared_ptr<DyCore>(new DyCore(std::move(progress), std::move(apply)));
    core->Register();
    return core;
  }

  /// Stops the tween where it is; the completion action does not run.
  void Kill() const { RemoveLoop(); }

  ProgressFunction _func;
  ApplyFunction _func1;
  /// The last progress computed.
  T t{};
  /// The last "finished" answer of the apply function.
  bool b = false;
  float _startTime;
  /// Flipped at each restart; with Yoyo, true while the cycle runs backwards.
  bool Loop_bool = false;
  /// Run once when the last cycle finishes.
  std::function<void()> _action;
  /// Run at each restart.
  std::function<void()> _action1;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  /// Restarts still to do.
  std::int32_t loopInt = 0;

 private:
  DyCore(ProgressFunction progress, ApplyFunction apply)
      : _func(std::move(progress)), _func1(std::move(apply)), _startTime(Now()) {}

  void Register() {
    AddLoop([self = this->shared_from_this()] { self->Step(); });
  }

  void Step() {
    // Removing the loop below frees the closure that called us; this keeps the core alive.
    auto self = this->shared_from_this();
    t = _func(ease, _startTime);
    b = _func1(t, Loop_bool, loopType);
    if (!b) return;
    RemoveLoop();
    if (loopInt < 1) {
      if (_action) _action();
      return;
    }
    --loopInt;
    Loop_bool = !Loop_bool;
    _startTime = Now();
    // Appended during the late pass, the loop runs again in this pass with elapsed 0, which puts
    // the property at the start of the new cycle.
    Register();
    if (_action1) _action1();
  }
};

}  // namespace Dy
