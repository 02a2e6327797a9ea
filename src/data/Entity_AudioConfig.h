#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The audio table: one row per clip the game plays.
class Entity_AudioConfig {
 public:
  class Param {
   public:
    /// Clip number the audio service asks for.
    std::int32_t ID = 0;
    /// Description for the authors; the game does not read it.
    std::string Info;
    /// Resource name of the clip, loaded from "Audio/" + Name.
    std::string Name;
    /// Playback volume, 0..1.
    double Size = 0.0;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("ID", self.ID) && visit("Info", self.Info) && visit("Name", self.Name) &&
             visit("Size", self.Size);
    }
  };

  std::vector<Param> param;

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("param", self.param);
  }
};
