#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/WuTi.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

/// 遍历: the level exporter. On the root of a level laid out by hand, it writes the level file of
/// the objects below the root into the packaged data folder when it starts, and reads it back.
class BianLi : public engine::Behaviour {
 public:
  /// Name of the level file, without folder and extension.
  std::string GuangKa = "V1";

  void Start() override { DiTuJson(); }

  /// Exports to JsonPath() + LevelFile::RelativePath(GuangKa) and logs what a loader will read;
  /// false when the file could not be written or read back.
  bool DiTuJson();

  /// The records of `root`'s tree: each direct child as a group head followed by its own direct
  /// children; deeper objects are not recorded.
  static WuTi Export(const engine::GameObject& root);
  /// Fills `record`'s behaviour entries from the configurable behaviours of `object`.
  static WuTiZu BianLi1(WuTiZu record, const engine::GameObject& object);
  /// The data strings of one behaviour: a switch group's GetZhi, none for the others.
  static std::optional<std::vector<std::string>> FanHuiFanFa(const engine::Component& component,
                                                             std::string_view type);
};
