/*
 * Sends toast and store requests to one bridge shared by the whole process, so UseBridge redirects
 * the calls that follow.
 */
#include "services/bridges/JingTaiLei.h"

#include "services/bridges/DesktopBridge.h"

namespace JingTaiLei {
namespace {
// Returned by reference so that UseBridge can replace the pointer itself.
std::shared_ptr<AndroidBridge>& Current() {
  static std::shared_ptr<AndroidBridge> bridge = std::make_shared<DesktopBridge>();
  return bridge;
}
}  // namespace

void MakeToast(const std::string& info) {
  Bridge().ShowToast(info);
}

void RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  if (Bridge().InEditor()) return;
  Bridge().ViewInPackage("market://details?id=" + appPkg, marketPkg);
}

void OpenAppStore(const std::string& appID) {
  RateToOther(appID, "com.taptap");
}

AndroidBridge& Bridge() {
  return *Current();
}

// A reference taken from Bridge() must not be kept across this call, which may destroy the old
// bridge.
void UseBridge(std::shared_ptr<AndroidBridge> bridge) {
  Current() = bridge ? std::move(bridge) : std::make_shared<DesktopBridge>();
}

}  // namespace JingTaiLei
