/*
 * Runs registered callbacks in three phases: each frame, late in the frame and at each physics
 * step. Every phase has a deque of one-shot actions, emptied once they have run, and a vector of
 * heap-held loops that repeat until their id is stopped. The Add calls append, the three engine
 * callbacks walk the lists, and the Stop calls share StopLoops. The flag inPass_ ties them
 * together: while loops are being walked, a stopped one is parked in stopped_ rather than freed.
 */
#include "framework/Administration_Update.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace SDK {

Administration_Update& Administration_Update::Instance() {
  // The handle can still read a scheduler whose object is already marked destroyed, so both are
  // checked.
  if (!_instance || _instance->GetGameObject().IsDestroyed()) {
    engine::GameObject& object =
        engine::Runtime::Get().GetScene().CreateObject("Administration_Update");
    _instance = engine::HandleOf(object.AddComponent<Administration_Update>());
  }
  return *_instance;
}

void Administration_Update::Add_Updata(Action action) {
  _Updata_Action.push_back(std::move(action));
}

void Administration_Update::Add_Updata(Loop loop) {
  _Updata_Loop.push_back(std::make_unique<Loop>(std::move(loop)));
}

void Administration_Update::Add_Updata(Action action, std::string id) {
  Add_Updata(Loop{std::move(action), std::move(id)});
}

void Administration_Update::Add_Late(Action action) {
  _Late_Action.push_back(std::move(action));
}

void Administration_Update::Add_Late(Loop loop) {
  _Late_Loop.push_back(std::make_unique<Loop>(std::move(loop)));
}

void Administration_Update::Add_Late(Action action, std::string id) {
  Add_Late(Loop{std::move(action), std::move(id)});
}

void Administration_Update::Add_Fixed(Action action) {
  _Fixed_Action.push_back(std::move(action));
}

void Administration_Update::Add_Fixed(Loop loop) {
  _Fixed_Loop.push_back(std::make_unique<Loop>(std::move(loop)));
}

void Administration_Update::Stop_Updata(std::string_view id) {
  StopLoops(_Updata_Loop, id);
}

void Administration_Update::Stop_Late(std::string_view id) {
  StopLoops(_Late_Loop, id);
}

void Administration_Update::Stop_Fixed(std::string_view id) {
  StopLoops(_Fixed_Loop, id);
}

// Compacts the list in place: with ids a, b, a, c, stopping a leaves b, c. Parking during a pass
// also keeps `id` readable when it views the id of a removed loop, as it does when RunLoops calls
// in.
void Administration_Update::StopLoops(LoopList& loops, std::string_view id) {
  auto matches = [id](const std::unique_ptr<Loop>& loop) { return loop->id == id; };
  auto first = std::find_if(loops.begin(), loops.end(), matches);
  if (first == loops.end()) return;
  auto kept = first;
  for (auto it = first; it != loops.end(); ++it) {
    if (!matches(*it))
      *kept++ = std::move(*it);
    else if (inPass_)
      stopped_.push_back(std::move(*it));  // It may be the loop that is running.
  }
  loops.erase(kept, loops.end());
}

void Administration_Update::RunActions(ActionList& actions) {
  if (actions.empty()) return;
  // An action added by a running action runs in this same pass, so one that re-adds itself
  // unconditionally would keep the pass from ending.
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i]) actions[i]();
  actions.clear();
}

void Administration_Update::RunLoops(LoopList& loops,
                                     void (Administration_Update::*stop)(std::string_view)) {
  inPass_ = true;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    Loop& loop = *loops[i];
    if (loop._loopAction)
      loop._loopAction();
    else
      (this->*stop)(loop.id);
  }
  inPass_ = false;
  stopped_.clear();
}

void Administration_Update::Update() {
  RunActions(_Updata_Action);
  if (!_Updata_Loop.empty()) RunLoops(_Updata_Loop, &Administration_Update::Stop_Updata);
}

void Administration_Update::LateUpdate() {
  if (!_Late_Loop.empty()) RunLoops(_Late_Loop, &Administration_Update::Stop_Late);
  RunActions(_Late_Action);
}

void Administration_Update::FixedUpdate() {
  // Actions of this pass must leave the physics lists alone; an empty loop is simply skipped.
  inPass_ = true;
  for (std::size_t i = 0; i < _Fixed_Loop.size(); ++i)
    if (_Fixed_Loop[i]->_loopAction) _Fixed_Loop[i]->_loopAction();
  inPass_ = false;
  stopped_.clear();
  // Running last, these include one-shots that a loop added in this step; in Update, where actions
  // go first, they wait for the next frame.
  RunActions(_Fixed_Action);
}

void Administration_Update::ResetForTests() {
  _instance.Reset();
}

}  // namespace SDK
