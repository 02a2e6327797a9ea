/*
 * Turns a teleporter's settings into three data strings and back; the leading "4", its index in
 * JingTaiLei::ShiFouShiLei, is written but not checked on reading.
 */
#include "level/ChuanSongClass.h"

#include "level/ZhiText.h"

std::vector<std::string> ChuanSongClass::GetZhi() const {
  return {"4", ZhiText::FormatColour(color), std::to_string(id)};
}

bool ChuanSongClass::SetZhi(const std::vector<std::string>& s) {
  if (s.size() < 3) return false;
  std::optional<glm::vec4> colour = ZhiText::ParseHtmlColour("#" + s[1]);
  std::optional<std::int32_t> number = ZhiText::ParseInt32(s[2]);
  // Both values are parsed before either field changes.
  if (!colour || !number) return false;
  color = *colour;
  id = *number;
  return true;
}
