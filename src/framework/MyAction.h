#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace detail {

/// The callable behind a handler, shared by every copy of it so that copies compare equal.
class ActionTarget {
 public:
  virtual ~ActionTarget() = default;
  virtual std::size_t Arity() const = 0;
  /// typeid of the handler's function type; handlers of one event name must agree on it.
  virtual const std::type_info& Signature() const = 0;
  /// Calls the handler with boxed arguments; false (and no call) when they do not match.
  virtual bool Invoke(const std::vector<std::any>& arguments) const = 0;
};

template <class... Args>
class TypedActionTarget final : public ActionTarget {
 public:
  explicit TypedActionTarget(std::function<void(Args...)> function)
      : function_(std::move(function)) {}

  void Call(Args... args) const { function_(std::forward<Args>(args)...); }
  std::size_t Arity() const override { return sizeof...(Args); }
  const std::type_info& Signature() const override { return typeid(void(Args...)); }
  bool Invoke(const std::vector<std::any>& arguments) const override {
    if (arguments.size() != sizeof...(Args)) return false;
    return InvokeUnboxed(arguments, std::index_sequence_for<Args...>{});
  }

 private:
  template <std::size_t... I>
  bool InvokeUnboxed(const std::vector<std::any>& arguments, std::index_sequence<I...>) const {
    std::tuple<const std::decay_t<Args>*...> unboxed{
        std::any_cast<std::decay_t<Args>>(&arguments[I])...};
    if (!(std::get<I>(unboxed) && ...)) return false;
    function_(*std::get<I>(unboxed)...);
    return true;
  }

  std::function<void(Args...)> function_;
};

}  // namespace detail

/// A handler of any argument list, as the event bus stores it. Two AnyActions are equal when they
/// come from the same subscribed handler (or copies of it).
class AnyAction {
 public:
  AnyAction() = default;

  explicit operator bool() const { return target_ != nullptr; }
  bool operator==(const AnyAction& other) const { return target_ == other.target_; }

  const detail::ActionTarget* Target() const { return target_.get(); }
  /// How the log names the handler, e.g. "MyAction<1>" for a one-argument handler.
  std::string TextForm() const;

 private:
  template <class...>
  friend class MyAction;
  explicit AnyAction(std::shared_ptr<const detail::ActionTarget> target)
      : target_(std::move(target)) {}

  std::shared_ptr<const detail::ActionTarget> target_;
};

/// A handler taking Args (0 to 12 of them) and returning nothing. Unlike std::function it has an
/// identity: copies share one callable and compare equal, so the handler that was subscribed can
/// later be removed. Made from an empty callable it is empty itself.
template <class... Args>
class MyAction {
  static_assert(sizeof...(Args) <= 12, "MyAction takes at most 12 arguments");

 public:
  MyAction() = default;
  MyAction(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, MyAction> && std::is_invocable_v<F&, Args...>)
      MyAction(F&& function) {
    std::function<void(Args...)> wrapped(std::forward<F>(function));
    if (wrapped)
      target_ = std::make_shared<const detail::TypedActionTarget<Args...>>(std::move(wrapped));
  }

  void operator()(Args... args) const {
    if (target_) target_->Call(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return target_ != nullptr; }
  bool operator==(const MyAction& other) const { return target_ == other.target_; }

  operator AnyAction() const { return AnyAction(target_); }

 private:
  std::shared_ptr<const detail::TypedActionTarget<Args...>> target_;
};
