#include "data/BallMaterial.h"

void BallMaterial::SetApplier(Applier applier) {
  applier_ = std::move(applier);
}

bool BallMaterial::Apply(const GoodsData::ColorSetting& style, std::string_view texturePath) {
  return applier_ && applier_(style, texturePath);
}
