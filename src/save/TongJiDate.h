#pragma once

#include <cstdint>

/// Account statistics.
struct TongJiDate {
  int64_t JinBiZongConst = 0;  ///< gold statistic, written when gold is added to an empty purse
  int32_t ADConst = 0;
  int32_t ADConst_JinBi = 0;
  int32_t ADConst_ZuanShi = 0;

  bool operator==(const TongJiDate&) const = default;
};
