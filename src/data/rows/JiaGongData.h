/*
 * Declares the JiaGongData row, keyed by int ID, with the NeedsClass record first because the
 * row's Needs column is a vector of it.
 */
#pragma once

#include "data/TableRow.h"

namespace tables {

#define VELMORRA_NEEDS_FIELDS(F) F(int32_t, i) F(int32_t, c)
VELMORRA_COLUMN_RECORD(NeedsClass, VELMORRA_NEEDS_FIELDS)

/// One crafting recipe.
#define VELMORRA_JIAGONGDATA_COLUMNS(COL) \
  COL(int32_t, ID)                        \
  COL(int32_t, Level)                     \
  COL(int32_t, ItemID)                    \
  COL(std::vector<NeedsClass>, Needs)
VELMORRA_TABLE_ROW(JiaGongData, "NPCData", VELMORRA_JIAGONGDATA_COLUMNS, int32_t, ID)

}  // namespace tables
