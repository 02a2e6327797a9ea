#pragma once

#include <memory>
#include <string>

class AndroidBridge;

/// The Android bridges of the game's static utilities; the rest of JingTaiLei is in level/.
namespace JingTaiLei {

/// Shows `info` as a long toast.
void MakeToast(const std::string& info);
/// Opens the page of application `appPkg` in the store app `marketPkg`; nothing in the editor.
void RateToOther(const std::string& appPkg, const std::string& marketPkg);
/// Opens the page of application `appID` in the TapTap store app.
void OpenAppStore(const std::string& appID);

/// The bridge in use: a DesktopBridge until UseBridge sets another (nullptr goes back to it).
AndroidBridge& Bridge();
void UseBridge(std::shared_ptr<AndroidBridge> bridge);

}  // namespace JingTaiLei
