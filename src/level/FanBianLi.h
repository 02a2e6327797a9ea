#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelBuilder.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace engine {
class Template;
}

/// 反遍历: the stand-alone loader of a test scene. When it starts it builds one level file under
/// its own object with the loader's algorithm, from the templates of "Prefabs", and shows nothing.
class FanBianLi : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const engine::Template>> YuZhiTi;
  /// Name of the level file to read, without folder and extension.
  std::string s = "V23";

  void Start() override;
  /// Share of the records built so far, 0 … 1.
  float Progress() const { return builder_ ? builder_->Progress() : 0.0f; }

 private:
  engine::Routine Load();

  std::optional<LevelBuilder> builder_;
};
