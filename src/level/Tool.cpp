/*
 * Matches record names to template names and builds the packaged data path.
 */
#include "level/Tool.h"

#include "level/FangKuai.h"
#include "platform/runtime/Runtime.h"

namespace Tool {

bool DuiBiString(std::string_view a, std::string_view b) {
  // The cut is at the first "(", so "Box(A)(Clone)" becomes "Box".
  if (b.find("(Clone)") != std::string_view::npos) b = b.substr(0, b.find('('));
  return FangKuai::TrimName(a) == b;
}

std::string JsonPath_ANDROID() {
  return engine::Runtime::Get().GetResources().PackagedDir().string() + "/";
}

}  // namespace Tool
