#pragma once

#include <memory>

/// The lazily created single instance of a plain service class (`ConfigController`,
/// `DataManager`, `LanguageManager`): made with T's parameterless constructor on first use and
/// kept for the whole run.
///
///   class DataManager : public Singleton<DataManager> { ... };
///   DataManager::Instance().Add(...);
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }

  /// Drops the instance so the next use makes a fresh one; for test fixtures only.
  static void ResetForTests() { _instance.reset(); }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
};
