#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MyAction.h"
#include "framework/ReceiptInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

/// The process-wide event bus: per event name, the handlers subscribed to it in subscription
/// order. Main thread only; handlers run inside Publish, so nested publications go depth first.
class PublishSubscribeSystem : public engine::Behaviour {
 public:
  PublishSubscribeSystem() = default;

  /// The bus, made on first use on a scene object of its own named "PublishSubscribeSystem".
  static PublishSubscribeSystem& Instance();

  /// Adds `subscriber` after the handlers already subscribed to `ev_name`.
  template <class... Args>
  ReceiptInfo Subscribe(std::string ev_name, const MyAction<Args...>& subscriber) {
    return AddListeners(std::move(ev_name), subscriber);
  }
  /// Appends `d` to the handlers of `ev_name`; subscribing one handler twice makes it run twice.
  ReceiptInfo AddListeners(std::string ev_name, AnyAction d);
  /// Removes the last subscription of `receipt` from the handlers of `s` (empty `s`: none given).
  void RemoveLitener(std::string_view s, const AnyAction& receipt);
  /// Calls every handler of `ev_name` in subscription order with `parameters` as arguments; they
  /// must match the handlers' argument list. A failing handler stops the delivery.
  void Publish(std::string_view ev_name, const std::vector<std::any>& parameters = {});

  /// Forgets the instance, so the next use makes a fresh bus; for test fixtures only.
  static void ResetForTests();

 private:
  // Like a combined delegate, a publication walks the list it started with while handlers
  // subscribe or leave: a list that a publication holds is copied before it changes.
  using InvocationList = std::vector<AnyAction>;

  /// The list of `entry`, ready to be changed.
  static InvocationList& Writable(std::shared_ptr<InvocationList>& entry);

  static inline engine::Handle<PublishSubscribeSystem> instance_;
  std::map<std::string, std::shared_ptr<InvocationList>, std::less<>> listeners_;
};
