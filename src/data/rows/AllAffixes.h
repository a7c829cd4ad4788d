#pragma once

#include "data/TableRow.h"

namespace tables {

// LeiXing names an AffixesLeiXing value, L01 an AffUpLeiXing and L02 an AffJieGouLeiXing;
// the affix code turns the names into values and rejects unknown ones.
#define VELMORRA_ADDCONUST_FIELDS(F) \
  F(std::string, LeiXing) F(std::string, L01) F(std::string, L02) F(float, min) F(float, max)
VELMORRA_COLUMN_RECORD(AddConustClass, VELMORRA_ADDCONUST_FIELDS)
#define VELMORRA_UPCONUST_FIELDS(F) F(float, min) F(float, max)
VELMORRA_COLUMN_RECORD(UpConustClass, VELMORRA_UPCONUST_FIELDS)

/// One affix: a prefix, a suffix or the basic affix of low and superior items.
#define VELMORRA_ALLAFFIXES_COLUMNS(COL)      \
  COL(int32_t, ID)                            \
  COL(int32_t, ZhuiID)                        \
  COL(int32_t, SWLeiXing)                     \
  COL(std::vector<AddConustClass>, AddConust) \
  COL(std::vector<UpConustClass>, UpConust)   \
  COL(float, Time)                            \
  COL(int32_t, Skill)                         \
  COL(std::vector<int32_t>, ZuoYongLeiXings)  \
  COL(int32_t, LevelMin)                      \
  COL(int32_t, XiYouDuMin)
VELMORRA_TABLE_ROW(AllAffixes, "Affixes", VELMORRA_ALLAFFIXES_COLUMNS, int32_t, ID)

}  // namespace tables
