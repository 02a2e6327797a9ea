#pragma once

#include <string>
#include <vector>

/// The text table: one row per text key, one column per language.
class Entity_LanguageConfig {
 public:
  class Param {
   public:
    /// Text key: the name of a text element, or a decimal number used by code.
    std::string ID;
    std::string Chinese;
    std::string English;
    std::string ChineseTraditional;
    std::string Japanese;
    std::string Korean;
    std::string Russian;
    std::string German;

    template <class Self, class Visit>
    static bool Fields(Self& self, Visit&& visit) {
      return visit("ID", self.ID) && visit("Chinese", self.Chinese) &&
             visit("English", self.English) &&
             visit("ChineseTraditional", self.ChineseTraditional) &&
             visit("Japanese", self.Japanese) && visit("Korean", self.Korean) &&
             visit("Russian", self.Russian) && visit("German", self.German);
    }
  };

  std::vector<Param> param;

  template <class Self, class Visit>
  static bool Fields(Self& self, Visit&& visit) {
    return visit("param", self.param);
  }
};
