/*
 * Decides which shadow casters kept still since the last frame by searching an id-ordered copy of
 * that frame's list, and remembers what the cached map was drawn with.
 */
#include "platform/render/ShadowCache.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

bool ById(const ShadowCache::Caster& a, const ShadowCache::Caster& b) {
  return std::less<>()(a.id, b.id);
}

}  // namespace

void ShadowCache::Update(const std::vector<Caster>& casters) {
  // The answers follow the order of `casters`, not the sorted order.
  still_.assign(casters.size(), false);
  for (std::size_t i = 0; i < casters.size(); ++i) {
    auto seen = std::lower_bound(previous_.begin(), previous_.end(), casters[i], ById);
    still_[i] = seen != previous_.end() && *seen == casters[i];
  }
  current_.assign(casters.begin(), casters.end());
  std::sort(current_.begin(), current_.end(), ById);
  // Swapped after the lookups, which need last frame's list; the older buffer is reused next time.
  previous_.swap(current_);
}

bool ShadowCache::Stale(const glm::mat4& lightViewProjection,
                        const std::vector<Caster>& still) const {
  // Exact comparison, order included.
  return !cached_ || cachedBox_ != lightViewProjection || cachedCasters_ != still;
}

void ShadowCache::Cached(const glm::mat4& lightViewProjection, std::vector<Caster> still) {
  cached_ = true;
  cachedBox_ = lightViewProjection;
  cachedCasters_ = std::move(still);
}

}  // namespace engine
