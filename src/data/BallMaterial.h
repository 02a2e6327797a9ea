#pragma once

#include <string_view>

#include "data/GoodsData.h"

/// The way from the save data to the ball's shared material "Materials/dfff": every renderer that
/// draws with it (the ball in a level, the shop's display ball) changes with it.
class BallMaterial {
 public:
  static constexpr std::string_view kPath = "Materials/dfff";
  /// The texture the ball wears on a first run.
  static constexpr std::string_view kDefaultTexture = "Texture/Ball1";

  /// Sets the material's colour, "_Glossiness" and "_Metallic" from `style` and its main texture
  /// to the texture resource `texturePath` (none for an empty path or "-1"); false when the
  /// material resource is missing.
  static bool Apply(const GoodsData::ColorSetting& style, std::string_view texturePath);
};
