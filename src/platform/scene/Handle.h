#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace engine {

/// A weak reference to a scene object or component: it reads as null once the scene has removed
/// what it refers to (a destroyed object at the end of its frame), so "does it still exist" is a
/// null test and no raw pointer outlives its object.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  Handle(const std::shared_ptr<U>& target) : target_(target) {}
  template <class U>
  Handle(const Handle<U>& other) : target_(other.Weak()) {}

  /// The target, or nullptr once it is gone.
  T* Get() const { return target_.lock().get(); }
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferencing a handle whose object is gone");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return !target_.expired(); }

  void Reset() { target_.reset(); }
  const std::weak_ptr<T>& Weak() const { return target_; }

  /// Two handles are equal when they refer to the same target (also after it is gone).
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return !target_.owner_before(other.Weak()) && !other.Weak().owner_before(target_);
  }
  bool operator==(std::nullptr_t) const { return target_.expired(); }

 private:
  std::weak_ptr<T> target_;
};

/// The handle of an object that the scene owns (every GameObject and Component is).
template <class T>
Handle<T> HandleOf(T& owned) {
  return Handle<T>(std::static_pointer_cast<T>(owned.shared_from_this()));
}

template <class T>
Handle<T> HandleOf(T* owned) {
  return owned ? HandleOf(*owned) : Handle<T>();
}

}  // namespace engine
