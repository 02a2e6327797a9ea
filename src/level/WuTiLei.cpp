/*
 * Cuts a qualified class name to its last part, so "Game.BianLi" is stored as "BianLi".
 */
#include "level/WuTiLei.h"

WuTiLei::WuTiLei(std::string_view className, std::vector<std::string> shuJu)
    : shuJu(std::move(shuJu)) {
  std::size_t start = className.find_last_of(".:");
  type = std::string(start == std::string_view::npos ? className : className.substr(start + 1));
}
