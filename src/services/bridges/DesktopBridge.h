#pragma once

#include "services/bridges/AndroidBridge.h"

/// The bridge of desktop runs: a toast is a short overlay message and a log line, a store link is a
/// log line. Development (debug) builds count as the editor unless told otherwise.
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
