#pragma once

#include <cstdint>
#include <string>

/// Summary of one character slot.
struct DataXinXi {
  int32_t DataID = 0;
  std::string PlayerName;
  int32_t PlayerZhiYeID = 0;
  int32_t PlayerLevel = 0;

  bool operator==(const DataXinXi&) const = default;
};
