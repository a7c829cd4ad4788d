#pragma once

#include "data/TableRow.h"

namespace tables {

#define VELMORRA_SPAWN_FIELDS(F) F(int32_t, id) F(int32_t, q)
VELMORRA_COLUMN_RECORD(GuaisClass, VELMORRA_SPAWN_FIELDS)
VELMORRA_COLUMN_RECORD(JingYingsClass, VELMORRA_SPAWN_FIELDS)
VELMORRA_COLUMN_RECORD(BossClass, VELMORRA_SPAWN_FIELDS)
VELMORRA_COLUMN_RECORD(CaoClass, VELMORRA_SPAWN_FIELDS)
VELMORRA_COLUMN_RECORD(KuangClass, VELMORRA_SPAWN_FIELDS)
VELMORRA_COLUMN_RECORD(YuClass, VELMORRA_SPAWN_FIELDS)

/// One map, keyed by its scene ID: what spawns there and with which weight. `BGM` (optional)
/// is the map's music track (1 to 11); 0 keeps what plays.
#define VELMORRA_MAP_COLUMNS(COL)             \
  COL(std::string, ID)                        \
  COL(int32_t, Level)                         \
  COL(std::vector<GuaisClass>, Guais)         \
  COL(std::vector<JingYingsClass>, JingYings) \
  COL(std::vector<BossClass>, Boss)           \
  COL(std::vector<CaoClass>, Cao)             \
  COL(std::vector<KuangClass>, Kuang)         \
  COL(std::vector<YuClass>, Yu)               \
  COL(int32_t, BGM)
VELMORRA_TABLE_ROW(Map, "MapData", VELMORRA_MAP_COLUMNS, std::string, ID)

template <>
struct OptionalColumns<Map> {
  static std::vector<std::string> Names() { return {"BGM"}; }
};

}  // namespace tables
