/*
 * Forwards item, affix and text lookups to the two data managers and keeps no state of its own.
 * Rows come back by pointer or reference, text by value.
 */
#include "items/ItemTables.h"

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"

namespace itemtables {

const tables::Items* FindItem(int32_t id) {
  return ExcelDataManager::Instance().Get<tables::Items>(id);
}

const tables::AllAffixes* FindAffix(int32_t id) {
  return ExcelDataManager::Instance().Get<tables::AllAffixes>(id);
}

const std::vector<tables::Items>& ItemRows() {
  return ExcelDataManager::Instance().GetList<tables::Items>();
}

std::string Text(const std::string& key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

}  // namespace itemtables
