#pragma once

#include "data/TableRow.h"

namespace tables {

#define VELMORRA_DUIBAI_FIELDS(F) F(int32_t, s) F(int32_t, o)
VELMORRA_COLUMN_RECORD(DuiBaiClass, VELMORRA_DUIBAI_FIELDS)

/// One NPC (the table row, not the NPC standing in the world).
#define VELMORRA_NPC_COLUMNS(COL)     \
  COL(int32_t, ID)                    \
  COL(int32_t, LeiXing)               \
  COL(DuiBaiClass, DuiBai)            \
  COL(std::vector<int32_t>, TalkeIDs) \
  COL(std::vector<int32_t>, RenWus)
VELMORRA_TABLE_ROW(NPC, "NPCData", VELMORRA_NPC_COLUMNS, int32_t, ID)

}  // namespace tables
