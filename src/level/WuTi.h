#pragma once

#include <vector>

#include "level/WuTiZu.h"

/// A whole level: every object record, group by group (a head, then its direct children).
class WuTi {
 public:
  std::vector<WuTiZu> wuTiZus;

  bool operator==(const WuTi&) const = default;
};
