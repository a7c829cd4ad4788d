/*
 * Declares the HuoBiData row, keyed by its int ID, from one column list that the row macro expands
 * into fields, getters and the Columns walk.
 */
#pragma once

#include "data/TableRow.h"

namespace tables {

/// Currencies; loaded and kept, read by nothing.
#define VELMORRA_HUOBIDATA_COLUMNS(COL) \
  COL(int32_t, ID)                      \
  COL(int32_t, LeiXing)                 \
  COL(std::string, Name)                \
  COL(std::string, IconStr)             \
  COL(std::string, Des)                 \
  COL(int32_t, Buy)                     \
  COL(int32_t, Price)
VELMORRA_TABLE_ROW(HuoBiData, "VelmorraDate", VELMORRA_HUOBIDATA_COLUMNS, int32_t, ID)

}  // namespace tables
