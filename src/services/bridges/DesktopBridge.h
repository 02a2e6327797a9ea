#pragma once

#include "services/bridges/AndroidBridge.h"

/// The bridge of desktop runs: a toast and a store link are log lines. Development (debug) builds
/// count as the editor unless told otherwise.
class DesktopBridge : public AndroidBridge {
 public:
#ifdef NDEBUG
  static constexpr bool kDevelopmentBuild = false;
#else
  static constexpr bool kDevelopmentBuild = true;
#endif

  explicit DesktopBridge(bool inEditor = kDevelopmentBuild) : inEditor_(inEditor) {}

  void ShowToast(const std::string& info) override;
  void ViewInPackage(const std::string& uri, const std::string& package) override;
  bool InEditor() const override {
    return inEditor_;
  }

 private:
  bool inEditor_;
};
