#pragma once

#include <functional>
#include <string_view>

#include "data/GoodsData.h"

/// The way from the save data to the ball's shared material "Materials/dfff". Materials belong to
/// the renderer, which headless runs and the data tests do not link, so the renderer's side
/// installs the step that edits the material; without one the material counts as missing.
class BallMaterial {
 public:
  /// Sets the material's colour, "_Glossiness" and "_Metallic" from `style` and its main texture
  /// to the texture resource `texturePath`; false when the material resource is missing.
  using Applier =
      std::function<bool(const GoodsData::ColorSetting& style, std::string_view texturePath)>;

  static constexpr std::string_view kPath = "Materials/dfff";
  /// The texture the ball wears on a first run.
  static constexpr std::string_view kDefaultTexture = "Texture/Ball1";

  static void SetApplier(Applier applier);
  /// Applies `style` with `texturePath`; false when there is no material to edit.
  static bool Apply(const GoodsData::ColorSetting& style, std::string_view texturePath);

 private:
  static inline Applier applier_;
};
