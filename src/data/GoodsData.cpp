#include "data/GoodsData.h"

#include "data/BallMaterial.h"
#include "platform/core/Log.h"

void GoodsData::Initial() {
  if (colorSettings) return;
  const ColorSetting& first =
      colorSettings.emplace().emplace_back(colorSettingCount, 0.2f, 0.0f, glm::vec4(1.0f), 1);
  const bool missing = !BallMaterial::Apply(first, BallMaterial::kDefaultTexture);
  engine::Log::Info(missing ? "true" : "false");
}
