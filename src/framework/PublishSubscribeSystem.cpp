/*
 * Maps each event name to a shared list of handlers and delivers a publication by walking that
 * list. AddListeners and RemoveLitener change a list through Writable, while Publish holds its own
 * reference to the one it walks. A handler may therefore subscribe or leave during a delivery, and
 * the change shows from the next publication on.
 */
#include "framework/PublishSubscribeSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

PublishSubscribeSystem& PublishSubscribeSystem::Instance() {
  if (!instance_ || instance_->GetGameObject().IsDestroyed()) {
    engine::GameObject& object =
        engine::Runtime::Get().GetScene().CreateObject("PublishSubscribeSystem");
    instance_ = engine::HandleOf(object.AddComponent<PublishSubscribeSystem>());
  }
  return *instance_;
}

PublishSubscribeSystem::InvocationList& PublishSubscribeSystem::Writable(
    std::shared_ptr<InvocationList>& entry) {
  // A use count above 1 means a running Publish still holds the list, so the entry moves to a copy
  // and that delivery keeps the old one.
  if (!entry)
    entry = std::make_shared<InvocationList>();
  else if (entry.use_count() > 1)
    entry = std::make_shared<InvocationList>(*entry);
  return *entry;
}

ReceiptInfo PublishSubscribeSystem::AddListeners(std::string ev_name, AnyAction d) {
  std::shared_ptr<InvocationList>& entry = listeners_[ev_name];
  if (entry && !entry->empty() && d &&
      entry->front().Target()->Signature() != d.Target()->Signature()) {
    // Handlers of one name share one argument list, or a publication could not reach them all.
    engine::Log::Error("Subscribe " + ev_name + ": " + d.TextForm() +
                       " does not match the handlers already subscribed");
    return ReceiptInfo{std::move(ev_name), std::move(d)};
  }
  // An empty handler is never stored, so Publish and the signature check can use Target() without
  // a null test.
  if (d) Writable(entry).push_back(d);
  return ReceiptInfo{std::move(ev_name), std::move(d)};
}

void PublishSubscribeSystem::RemoveLitener(std::string_view s, const AnyAction& receipt) {
  auto it = s.empty() ? listeners_.end() : listeners_.find(s);
  if (it == listeners_.end()) {
    engine::Log::Info(receipt.TextForm() + "不存在");
    return;
  }
  if (!it->second) return;
  auto last = std::find(it->second->rbegin(), it->second->rend(), receipt);
  if (last == it->second->rend()) return;
  // The position is kept as an index because Writable may swap in a copy, which the iterators
  // would not point into. With handlers A, B, A and receipt A, the reverse search stops at the
  // last A and index is 2.
  auto index = std::distance(it->second->begin(), std::prev(last.base()));
  InvocationList& handlers = Writable(it->second);
  handlers.erase(handlers.begin() + index);
}

void PublishSubscribeSystem::Publish(std::string_view ev_name,
                                     const std::vector<std::any>& parameters) {
  auto it = listeners_.find(ev_name);
  if (it == listeners_.end()) return;
  if (!it->second || it->second->empty()) {
    listeners_.erase(it);
    return;
  }
  std::shared_ptr<const InvocationList> handlers = it->second;  // Held: see Writable.
  for (const AnyAction& handler : *handlers) {
    if (!handler.Target()->Invoke(parameters)) {
      engine::Log::Error("Publish " + std::string(ev_name) + ": " +
                         std::to_string(parameters.size()) +
                         " arguments do not match the handlers' argument list");
      return;
    }
  }
}

void PublishSubscribeSystem::ResetForTests() {
  instance_.Reset();
}
