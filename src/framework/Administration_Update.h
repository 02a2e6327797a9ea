#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace SDK {

/// The update scheduler: Views get no engine callbacks, so whatever must run each frame, after
/// each frame or each physics step is registered here, as a one-shot action or a keyed loop.
///
/// Passes walk their list by index and re-read its length at every step, so an entry appended
/// during a pass runs in that pass, and removing an entry at or before the current one makes the
/// entry that moves into its place wait for the next frame. Main thread only.
class Administration_Update : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  /// A keyed loop; ids need not be unique, and stopping an id removes every loop with it.
  struct Loop {
    Action _loopAction;
    std::string id;
  };

  Administration_Update() = default;

  /// The scheduler, made on first use (and again after it was destroyed) on a scene object of its
  /// own named "Administration_Update".
  static Administration_Update& Instance();

  /// A one-shot action of the next frame pass.
  void Add_Updata(Action action);
  void Add_Updata(Loop loop);
  void Add_Updata(Action action, std::string id);
  /// A one-shot action of the next late pass.
  void Add_Late(Action action);
  void Add_Late(Loop loop);
  void Add_Late(Action action, std::string id);
  /// A one-shot action of the next physics step.
  void Add_Fixed(Action action);
  void Add_Fixed(Loop loop);

  /// Removes every loop of the phase whose id is exactly `id`, keeping the order of the rest.
  void Stop_Updata(std::string_view id);
  void Stop_Late(std::string_view id);
  void Stop_Fixed(std::string_view id);

  /// Frame pass: one-shot actions, then loops.
  void Update() override;
  /// Late pass: loops, then one-shot actions.
  void LateUpdate() override;
  /// Physics pass: loops, then one-shot actions.
  void FixedUpdate() override;

  /// Forgets the instance, so the next use makes a fresh scheduler; for test fixtures only.
  static void ResetForTests();

 private:
  // Loops live on the heap so that a loop keeps its place in memory while it runs, even when it
  // appends to its list or stops itself.
  using LoopList = std::vector<std::unique_ptr<Loop>>;
  // A deque keeps a running action where it is while it appends to its own list.
  using ActionList = std::deque<Action>;

  static void RunActions(ActionList& actions);
  void RunLoops(LoopList& loops, void (Administration_Update::*stop)(std::string_view));
  void StopLoops(LoopList& loops, std::string_view id);

  static inline engine::Handle<Administration_Update> _instance;
  ActionList _Updata_Action;
  LoopList _Updata_Loop;
  ActionList _Late_Action;
  LoopList _Late_Loop;
  ActionList _Fixed_Action;
  LoopList _Fixed_Loop;
  // Loops stopped during a pass, freed when it ends.
  LoopList stopped_;
  bool inPass_ = false;
};

}  // namespace SDK
