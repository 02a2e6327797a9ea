#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"

/// 开关控制ID: the switch-controlled group on a group's parent object. Its two settings travel
/// in level files as data strings: "0", `shiJian`, `kaiGuanID`.
class KaiGuanKongZhiID : public engine::Behaviour {
 public:
  /// The three data strings of a level file entry.
  std::vector<std::string> GetZhi() const;
  /// Takes `shiJian` from s[1] and `kaiGuanID` from s[2] (s[0] is the type number); false, with
  /// the settings unchanged, when a string is missing or not a decimal 32-bit integer.
  bool SetZhi(const std::vector<std::string>& s);
  /// The toggle: with `shiJian` 0 each object of `WuTi` flips its own active flag; otherwise
  /// nothing happens.
  void ShiJian_class();

  /// Starts the start-up routine.
  void Awake() override;

  /// 事件: 0 means the children start hidden and each toggle inverts them.
  std::int32_t shiJian = 0;
  /// 开关ID: the switch number of the group.
  std::int32_t kaiGuanID = 0;
  /// 物体: the controlled objects, the direct children gathered one frame after creation.
  std::vector<engine::Handle<engine::GameObject>> WuTi;

 private:
  /// Waits a frame, so that the loader's SetZhi of the same frame is in place, then gathers the
  /// children and hides them when `shiJian` is 0.
  engine::Routine StartUp();
};
