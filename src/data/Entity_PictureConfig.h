#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The picture table: the textures a ball style can wear.
class Entity_PictureConfig {
 public:
  class Param {
   public:
    /// Picture number; ColorSetting.picture refers to it.
    std::int32_t ID = 0;
    /// Notes for the authors; the game does not read it.
    std::string Name;
    /// Resource path, loaded as a sprite for the shop and as the ball's texture; "-1" for none.
    std::string Route;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("ID", self.ID) && visit("Name", self.Name) && visit("Route", self.Route);
    }
  };

  std::vector<Param> param;

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("param", self.param);
  }
};
