#pragma once

#include "data/TableRow.h"

namespace tables {

/// Item IDs by quality level; loaded and kept, read by nothing.
#define VELMORRA_DIAOLUOQLEVEL_COLUMNS(COL) COL(int32_t, QLevel) COL(std::vector<int32_t>, IDs)
VELMORRA_TABLE_ROW(DiaoLuoQLevel, "DiaoLuoData", VELMORRA_DIAOLUOQLEVEL_COLUMNS, int32_t, QLevel)

}  // namespace tables
