#pragma once

#include "data/TableRow.h"

namespace tables {

/// Experience needed to leave a level.
#define VELMORRA_LEVELUPNEEDEXP_COLUMNS(COL) COL(int32_t, ID) COL(int64_t, NeedEXP)
VELMORRA_TABLE_ROW(LevelUpNeedEXP, "VelmorraDate", VELMORRA_LEVELUPNEEDEXP_COLUMNS, int32_t, ID)

}  // namespace tables
