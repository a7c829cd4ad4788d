#pragma once

// The few table and text lookups the item code makes, in one place, so that the item code
// reads rows through the same calls everywhere (and tests load their own small tables).

#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/AllAffixes.h"
#include "data/rows/Items.h"

namespace itemtables {

/// The item row of that ID, or null.
const tables::Items* FindItem(int32_t id);
/// The affix row of that ID, or null.
const tables::AllAffixes* FindAffix(int32_t id);
/// Every item row, in sheet order.
const std::vector<tables::Items>& ItemRows();
/// The general text of `key` in the current language ("" and a log line when missing).
std::string Text(const std::string& key);

}  // namespace itemtables
