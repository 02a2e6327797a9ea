#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners that a widget calls (a button's clicks, a slider's value changes).
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return int(listeners_.size()); }

  /// Calls the listeners present when it starts; a listener may add or remove listeners.
  void Invoke(Args... args) const {
    std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
