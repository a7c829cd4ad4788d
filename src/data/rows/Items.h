/*
 * Declares the Items row and the small records held by its Effect, Defense, Damage_D and Damage_T
 * columns. The row macro expands the column list into fields, getters and the walk RowFiller uses
 * to find cells by header name. A column's spelling here must therefore equal the sheet's header,
 * while its position in the list does not affect which cell it reads.
 */
#pragma once

#include "data/TableRow.h"

namespace tables {

// Both fields start at zero and are visited in this order, id before c.
#define VELMORRA_EFFECT_FIELDS(F) F(int32_t, id) F(int32_t, c)
// Record types must come before the row macro, because the row class holds them by value or in
// vectors.
VELMORRA_COLUMN_RECORD(EffectClass, VELMORRA_EFFECT_FIELDS)
#define VELMORRA_INT_RANGE_FIELDS(F) F(int32_t, min) F(int32_t, max)
VELMORRA_COLUMN_RECORD(DefenseClass, VELMORRA_INT_RANGE_FIELDS)
#define VELMORRA_LONG_RANGE_FIELDS(F) F(int64_t, min) F(int64_t, max)
VELMORRA_COLUMN_RECORD(Damage_DClass, VELMORRA_LONG_RANGE_FIELDS)
VELMORRA_COLUMN_RECORD(Damage_TClass, VELMORRA_LONG_RANGE_FIELDS)

/// One item kind: the item's identity for everything to do with items.
#define VELMORRA_ITEMS_COLUMNS(COL)     \
  COL(int32_t, ID)                      \
  COL(int32_t, LeiXing)                 \
  COL(int32_t, ZhuanShuID)              \
  COL(int32_t, ILevel)                  \
  COL(int32_t, Qlevel)                  \
  COL(int32_t, CounstMax)               \
  COL(int32_t, NLevel)                  \
  COL(int32_t, NStr)                    \
  COL(int32_t, NDex)                    \
  COL(std::vector<EffectClass>, Effect) \
  COL(int32_t, IsShuang)                \
  COL(int64_t, Damage_Min)              \
  COL(int64_t, Damage_Max)              \
  COL(int64_t, Damage_R_Min)            \
  COL(int64_t, Damage_R_Max)            \
  COL(float, FanWei)                    \
  COL(float, Speed)                     \
  COL(int32_t, Weight)                  \
  COL(int32_t, GeZi)                    \
  COL(DefenseClass, Defense)            \
  COL(int32_t, Block)                   \
  COL(Damage_DClass, Damage_D)          \
  COL(Damage_TClass, Damage_T)          \
  COL(int32_t, NaiJiu)                  \
  COL(int32_t, KongMax)                 \
  COL(float, FuHuaTimeMax)              \
  COL(int32_t, Buy)                     \
  COL(int32_t, Price)
VELMORRA_TABLE_ROW(Items, "ItemsData", VELMORRA_ITEMS_COLUMNS, int32_t, ID)

}  // namespace tables
