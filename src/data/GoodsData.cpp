/*
 * Gives a new player a first ball style, repairs the ranges of a loaded record and finds the
 * selected style.
 */
#include "data/GoodsData.h"

#include <algorithm>
#include <limits>

#include "data/BallMaterial.h"
#include "platform/core/Log.h"

void GoodsData::Initial() {
  // A record that already has a list, even an empty one, is left as it is.
  if (colorSettings) return;
  // In a fresh record the count is 0, so this style gets id 0, which equals the default
  // skinChanging and makes it the selected one.
  const ColorSetting& first =
      colorSettings.emplace().emplace_back(colorSettingCount, 0.2f, 0.0f, glm::vec4(1.0f), 1);
  const bool missing = !BallMaterial::Apply(first, BallMaterial::kDefaultTexture);
  engine::Log::Info(missing ? "true" : "false");
}

bool GoodsData::KeepInRange() {
  bool changed = false;
  // One helper serves integers and floats and collects the result: Money of -5 becomes 0 and sets
  // changed, while 20 stays and leaves the flag alone.
  auto clamp = [&changed](auto& value, auto low, auto high) {
    const auto kept = std::clamp(value, low, high);
    changed |= kept != value;
    value = kept;
  };
  clamp(Money, 0, std::numeric_limits<std::int32_t>::max());
  if (colorSettings) {
    for (ColorSetting& style : *colorSettings) {
      clamp(style._Glossiness, 0.0f, 1.0f);
      clamp(style._Metallic, 0.0f, 1.0f);
      for (int channel = 0; channel < 4; ++channel) clamp(style.color[channel], 0.0f, 1.0f);
    }
  }
  return changed;
}

const GoodsData::ColorSetting* GoodsData::Selected() const {
  if (colorSettings)
    for (const ColorSetting& style : *colorSettings)
      if (style.id == skinChanging) return &style;
  return nullptr;
}
