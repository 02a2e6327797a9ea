#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/WuTi.h"

namespace engine {
class Template;
}

/// What would go wrong building a level from the given templates: records that match no
/// template, members whose head is skipped, "MapDongTai" records without such a child, and
/// behaviour data the behaviours refuse. Each problem is one line naming the record index.
class LevelCheck {
 public:
  static std::vector<std::string> Run(
      const WuTi& level, const std::vector<std::shared_ptr<const engine::Template>>& templates);
};
