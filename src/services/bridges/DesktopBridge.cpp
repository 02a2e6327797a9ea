/*
 * Writes both kinds of request to the log; only a toast also reaches the screen, as objects in the
 * current scene.
 */
#include "services/bridges/DesktopBridge.h"

#include "platform/core/Log.h"
#include "services/bridges/ToastOverlay.h"

void DesktopBridge::ShowToast(const std::string& info) {
  engine::Log::Info("Toast: " + info);
  ToastOverlay::Show(info);
}

void DesktopBridge::ViewInPackage(const std::string& uri, const std::string& package) {
  engine::Log::Info("Open " + uri + " in " + package);
}
