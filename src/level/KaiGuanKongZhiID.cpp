#include "level/KaiGuanKongZhiID.h"

#include "level/ZhiText.h"

std::vector<std::string> KaiGuanKongZhiID::GetZhi() const {
  return {"0", std::to_string(shiJian), std::to_string(kaiGuanID)};
}

bool KaiGuanKongZhiID::SetZhi(const std::vector<std::string>& s) {
  if (s.size() < 3) return false;
  std::optional<std::int32_t> event = ZhiText::ParseInt32(s[1]);
  std::optional<std::int32_t> id = ZhiText::ParseInt32(s[2]);
  if (!event || !id) return false;
  shiJian = *event;
  kaiGuanID = *id;
  return true;
}
