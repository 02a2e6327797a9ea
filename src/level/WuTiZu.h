#pragma once

#include <cstdint>
#include <vector>

#include "level/FangKuai.h"
#include "level/WuTiLei.h"

/// One object record of a level: placement, group number and configurable behaviours.
class WuTiZu {
 public:
  WuTiZu() = default;
  explicit WuTiZu(std::int32_t guangXi) : guangXi(guangXi) {}
  explicit WuTiZu(std::vector<::WuTiLei> wuTiLei) : wuTiLei(std::move(wuTiLei)) {}
  WuTiZu(FangKuai fangKuais, std::int32_t guangXi)
      : fangKuais(std::move(fangKuais)), guangXi(guangXi) {}
  WuTiZu(FangKuai fangKuais, std::int32_t guangXi, std::vector<::WuTiLei> wuTiLei)
      : fangKuais(std::move(fangKuais)), guangXi(guangXi), wuTiLei(std::move(wuTiLei)) {}

  const FangKuai& FangKuais() const { return fangKuais; }
  void SetFangKuais(FangKuai value) { fangKuais = std::move(value); }
  std::int32_t GuangXi() const { return guangXi; }
  void SetGuangXi(std::int32_t value) { guangXi = value; }
  const std::vector<::WuTiLei>& WuTiLei() const { return wuTiLei; }
  void SetWuTiLei(std::vector<::WuTiLei> value) { wuTiLei = std::move(value); }

  FangKuai fangKuais;
  /// 关系: the group, the 0-based index of the top-level object this record belongs to.
  std::int32_t guangXi = 0;
  std::vector<::WuTiLei> wuTiLei;

  bool operator==(const WuTiZu&) const = default;
};
