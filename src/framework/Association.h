#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"

/// Runs routines that wait across frames for plain objects (Views are not behaviours).
class Association : public engine::Behaviour {
 public:
  Association() = default;

  /// The runner, made on first use (and again after it was destroyed) on a scene object of its
  /// own named "Association".
  static Association& Instance();

  /// The routines added, in order; one that ended by itself stays here.
  std::vector<engine::Routine> enumerators;

  /// Starts `routine` here; a routine that is already here is stopped first, so it runs once.
  void Add_Association(const engine::Routine& routine);
  /// Stops `routine` and drops it; false when it was not added here.
  bool Stop(const engine::Routine& routine);

  /// Forgets the instance, so the next use makes a fresh runner; for test fixtures only.
  static void ResetForTests();

 private:
  static inline engine::Handle<Association> _instance;
};
