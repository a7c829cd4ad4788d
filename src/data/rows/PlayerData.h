#pragma once

#include "data/TableRow.h"

namespace tables {

/// One character class; the key is the class ID `ZhiYe` of the character record. `WuQi`
/// (optional) is the item a new character of the class holds in its main hand; 0: none.
#define VELMORRA_PLAYERDATA_COLUMNS(COL) \
  COL(int32_t, ID)                       \
  COL(int32_t, AR_YinZi)                 \
  COL(int32_t, Strength)                 \
  COL(int32_t, Dexterity)                \
  COL(int32_t, Vitality)                 \
  COL(int32_t, Energy)                   \
  COL(int32_t, Defense)                  \
  COL(int64_t, HP)                       \
  COL(int64_t, MP)                       \
  COL(float, LevelUpAddHP)               \
  COL(float, LevelUpAddMP)               \
  COL(float, VitalityUpAddHP)            \
  COL(float, EnergyUpAddMP)              \
  COL(int32_t, WuQi)
VELMORRA_TABLE_ROW(PlayerData, "VelmorraDate", VELMORRA_PLAYERDATA_COLUMNS, int32_t, ID)

template <>
struct OptionalColumns<PlayerData> {
  static std::vector<std::string> Names() { return {"WuQi"}; }
};

}  // namespace tables
