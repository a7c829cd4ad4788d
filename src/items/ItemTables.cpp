#include "items/ItemTables.h"

#include "data/ExcelDataManager.h"
#include "data/rows/TextData.h"
#include "engine/Log.h"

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

const std::vector<tables::AllAffixes>& AffixRows() {
  return ExcelDataManager::Instance().GetList<tables::AllAffixes>();
}

std::string Text(const std::string& key) {
  const tables::TextData* row = ExcelDataManager::Instance().Get<tables::TextData>(key);
  if (!row) {
    engine::Log::Info("没有找到该文本！");
    return {};
  }
  return row->Chinese();
}

}  // namespace itemtables
