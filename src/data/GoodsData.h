#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerPrefsSaveKey.h"

/// The player's coins and ball styles.
class GoodsData : public Data<GoodsData> {
 public:
  /// One ball style.
  class ColorSetting {
   public:
    ColorSetting() = default;
    ColorSetting(std::int32_t id, float glossiness, float metallic, glm::vec4 color,
                 std::int32_t picture)
        : id(id), _Glossiness(glossiness), _Metallic(metallic), color(color), picture(picture) {}

    std::int32_t id = 0;
    /// Smoothness of the ball material, 0..1.
    float _Glossiness = 0.0f;
    /// Metalness of the ball material, 0..1.
    float _Metallic = 0.0f;
    glm::vec4 color{0.0f};
    /// ID of the picture-table row whose texture the ball wears.
    std::int32_t picture = 0;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("id", self.id) && visit("_Glossiness", self._Glossiness) &&
             visit("_Metallic", self._Metallic) && visit("color", self.color) &&
             visit("picture", self.picture);
    }
  };

  /// Coin balance.
  std::int32_t Money = 0;
  /// The styles the player owns; none until Initial (a stored record always has it).
  std::optional<std::vector<ColorSetting>> colorSettings;
  /// The highest style id issued so far; a new style takes this value plus one.
  std::int32_t colorSettingCount = 0;
  /// Id of the selected style.
  std::int32_t skinChanging = 0;

  std::string name() const override { return PlayerPrefsSaveKey::Goods; }

  /// The selected style (the one whose id is skinChanging); nullptr when no style has that id.
  const ColorSetting* Selected() const;

  /// On a first run: the first style (white, a little gloss, picture 1), applied to the ball's
  /// material "Materials/dfff".
  void Initial();
  /// Material values and colour channels of every style into 0..1, the coins into 0 and more.
  /// True when it changed any.
  bool KeepInRange();

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("Money", self.Money) && visit("colorSettings", self.colorSettings) &&
           visit("colorSettingCount", self.colorSettingCount) &&
           visit("skinChanging", self.skinChanging);
  }
};
