/*
 * Builds quest table rows from column lists: a list macro applies the macro passed to it to each
 * type and name pair.
 */
#pragma once

#include "data/TableRow.h"

namespace tables {

// Both records below take these two int32_t columns, so a column added here appears in each.
#define VELMORRA_ID_COUNT_FIELDS(F) F(int32_t, id) F(int32_t, c)
VELMORRA_COLUMN_RECORD(NeiRongClass, VELMORRA_ID_COUNT_FIELDS)
VELMORRA_COLUMN_RECORD(JiangLiClass, VELMORRA_ID_COUNT_FIELDS)

/// One quest: objectives, rewards and what it needs.
#define VELMORRA_QUEST_COLUMNS(COL)       \
  COL(int32_t, ID)                        \
  COL(int32_t, LeiXing)                   \
  COL(int32_t, NeedZhiYeID)               \
  COL(int32_t, NeedLevel)                 \
  COL(int32_t, NeedQID)                   \
  COL(std::string, MapID)                 \
  COL(std::vector<NeiRongClass>, NeiRong) \
  COL(std::vector<JiangLiClass>, JiangLi)
VELMORRA_TABLE_ROW(Quest, "QuestData", VELMORRA_QUEST_COLUMNS, int32_t, ID)

}  // namespace tables
