#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

/// The state JSON of automation dumps: the frame, then the sections the subsystems add (play
/// state, pages, records), then the scene tree.
class StateDump {
 public:
  using Section = std::function<nlohmann::ordered_json()>;

  /// Adds a top-level entry written after the earlier ones.
  void AddSection(std::string name, Section section);

  nlohmann::ordered_json Build(engine::Runtime& runtime, std::int64_t frame) const;
  /// Writes Build() to `file`; false when the file cannot be written.
  bool Write(const std::filesystem::path& file, engine::Runtime& runtime, std::int64_t frame) const;

  /// One object and its subtree: name, id, active, tag, world position, component types, the
  /// text, button and image state, a mesh renderer's material, and each Entity's references as
  /// object paths.
  static nlohmann::ordered_json DumpObject(const engine::GameObject& object);

 private:
  std::vector<std::pair<std::string, Section>> sections_;
};
