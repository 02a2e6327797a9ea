#pragma once

#include <string>

/// The Android framework as the game reaches it through the engine's Java interop. The phone
/// build implements it with JNI; the desktop and the tests use DesktopBridge.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  /// A long toast with `info` ("android.widget.Toast" makeText on the activity's UI thread).
  virtual void ShowToast(const std::string& info) = 0;
  /// Starts an ACTION_VIEW intent for `uri` handled by the app `package`.
  virtual void ViewInPackage(const std::string& uri, const std::string& package) = 0;
  /// Running inside the engine's editor (a development build), where no activity exists.
  virtual bool InEditor() const = 0;
};
