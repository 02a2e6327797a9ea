#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

class BaseActivity;
class BaseListen;

/// Views and Listens by class name, so the composition can make XxxView and XxxListen for an
/// XxxEntity. Each subsystem registers its classes in its registration function:
///
///   ViewRegistry::RegisterView<MainUIView>("MainUIView", "BaseActivityUI");
///   ViewRegistry::RegisterListen<MainUIListen>("MainUIListen");
///
/// Registering a name again replaces the earlier entry (registration may run once per test).
class ViewRegistry {
 public:
  /// `baseName` is the class T derives from directly ("BaseActivity", "BaseActivityUI", ...);
  /// only direct subclasses of those two are composed. An abstract T is known but cannot be made.
  template <class T>
  static void RegisterView(std::string name, std::string baseName) {
    static_assert(std::is_base_of_v<BaseActivity, T>, "a View derives BaseActivity");
    std::function<std::shared_ptr<BaseActivity>()> create;
    if constexpr (!std::is_abstract_v<T>) create = [] { return std::make_shared<T>(); };
    AddView(std::move(name), std::move(baseName), typeid(T), std::move(create));
  }
  template <class T>
  static void RegisterListen(std::string name) {
    static_assert(std::is_base_of_v<BaseListen, T>, "a Listen derives BaseListen");
    AddListen(std::move(name), [] { return std::make_shared<T>(); });
  }

  /// A new View of the class registered as `name`; nullptr when it is unknown or abstract.
  static std::shared_ptr<BaseActivity> CreateView(std::string_view name);
  /// A new Listen of the class registered as `name`; nullptr when there is none.
  static std::shared_ptr<BaseListen> CreateListen(std::string_view name);
  /// The names of the Views registered with `baseName` as their direct base, in registration order.
  static std::vector<std::string> DirectSubclassesOf(std::string_view baseName);
  /// The name T was registered under; empty when it was not.
  template <class T>
  static std::string_view NameOf() {
    return NameOf(typeid(T));
  }
  static std::string_view NameOf(std::type_index type);

  /// Forgets every registration; for test fixtures only.
  static void ResetForTests();

 private:
  static void AddView(std::string name, std::string baseName, std::type_index type,
                      std::function<std::shared_ptr<BaseActivity>()> create);
  static void AddListen(std::string name, std::function<std::shared_ptr<BaseListen>()> create);
};
