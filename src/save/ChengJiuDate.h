#pragma once

#include <cstdint>

/// One achievement entry. Kept for the save format; nothing in the game uses it yet.
struct ChengJiuDate {
  int32_t ID = 0;
  bool IsLingQu = false;  ///< reward claimed

  ChengJiuDate() = default;
  ChengJiuDate(int32_t id, bool isLingQu) : ID(id), IsLingQu(isLingQu) {}

  bool operator==(const ChengJiuDate&) const = default;
};
