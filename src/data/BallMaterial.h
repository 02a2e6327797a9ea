#pragma once

#include <memory>
#include <string_view>

#include "data/Entity_PictureConfig.h"
#include "data/GoodsData.h"

namespace engine {
class Material;
}

/// The way from the save data to the ball's shared material "Materials/dfff": every renderer that
/// draws with it (the ball in a level, the menu's display ball) changes with it.
class BallMaterial {
 public:
  static constexpr std::string_view kPath = "Materials/dfff";
  /// The texture the ball wears on a first run.
  static constexpr std::string_view kDefaultTexture = "Texture/Ball1";
  /// The picture route that stands for "no texture".
  static constexpr std::string_view kNoTexture = "-1";

  /// The shared ball material; nullptr when the resource is missing.
  static std::shared_ptr<engine::Material> Load();

  /// Sets the material's colour, "_Glossiness" and "_Metallic" from `style` and its main texture
  /// to the texture resource `texturePath` (none for an empty path or "-1"); false when the
  /// material resource is missing.
  static bool Apply(const GoodsData::ColorSetting& style, std::string_view texturePath);
  /// The same on a given material, the texture taken from the picture-table row `style.picture`
  /// (none, with one log line, when the table has no such row).
  static void Apply(engine::Material& material, const GoodsData::ColorSetting& style);

  /// The selected style (GoodsData.skinChanging) put on `material`; false, with the line
  /// "颜色不存在" followed by the selected id and the number of styles, when no style has that id
  /// (the material keeps its values).
  static bool ApplySelected(engine::Material& material);

  /// The main texture for picture route `route`: none for "-1"; none with one log line when the
  /// picture does not exist.
  static void SetTexture(engine::Material& material, std::string_view route);
  /// The picture-table row `id`; nullptr when there is none.
  static const Entity_PictureConfig::Param* Picture(std::int32_t id);
};
