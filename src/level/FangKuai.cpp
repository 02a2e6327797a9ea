#include "level/FangKuai.h"

FangKuai::FangKuai(const glm::vec3& position, const glm::quat& rotation,
                   const glm::vec3& localScale, std::string_view name, bool setActive,
                   std::string tag)
    : position(position),
      rotation(rotation),
      localScale(localScale),
      name(TrimName(name)),
      setActive(setActive),
      tag(std::move(tag)) {}

std::string FangKuai::TrimName(std::string_view name) {
  if (name.find('(') == std::string_view::npos) return std::string(name);
  // Copies in the editor are numbered "Name (n)"; a parenthesis that is part of the name itself
  // has no blank before it and must not empty the name.
  std::size_t cut = name.find(" (");
  return std::string(name.substr(0, cut));
}
