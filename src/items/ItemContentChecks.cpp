#include "items/ItemContentChecks.h"

#include <array>
#include <string>
#include <unordered_set>

#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/rows/AllAffixes.h"
#include "data/rows/Items.h"
#include "data/rows/TextData.h"
#include "items/AffixesLeiXing.h"
#include "items/AffixesManager.h"
#include "items/ItemEnums.h"

namespace {

// Labels the item descriptions look up by fixed key.
constexpr std::array<const char*, 25> kFixedKeys = {"Item_SX_Damage_0",
                                                    "Item_SX_Damage_1",
                                                    "Item_SX_Damage_R_0",
                                                    "Item_SX_Damage_R_1",
                                                    "Item_SX_Damage_D",
                                                    "Item_SX_Damage_T",
                                                    "Item_SX_Defence",
                                                    "Item_SX_Block",
                                                    "Item_SX_BaoFu",
                                                    "Item_SX_NaiJiu",
                                                    "Item_SX_NeedLevel",
                                                    "Item_SX_NeedStr",
                                                    "Item_SX_NeedDex",
                                                    "Item_SX_Speed",
                                                    "Item_SX_GeZi",
                                                    "Item_SX_Kong",
                                                    "Item_SX_FuHuaDu",
                                                    "TX_XiaoHaoPin",
                                                    "TX_CaiLiao",
                                                    "TX_ChongWu",
                                                    "TX_Dan",
                                                    "TX_KeXiangQian",
                                                    "TX_ChiXu",
                                                    "TX_Miao",
                                                    "Level"};

constexpr std::array<const char*, 5> kLanguageNames = {"Chinese", "ChineseTraditional", "English",
                                                       "Japanese", "Korean"};

class TextKeyCheck {
 public:
  TextKeyCheck(const tables::TableLoader& tables, ContentReport& report)
      : texts(tables.Table<tables::TextData>()), report(report) {}

  /// Checks `key` once, reporting at `path:line:column` of the first row that needs it.
  void Need(const std::string& key, const std::string& path, int line, const char* column) {
    if (!checked.insert(key).second) return;
    const tables::TextData* row = texts.Find(key);
    if (!row) {
      report.Add(path, line, column, "text \"" + key + "\" is missing from the general text table");
      return;
    }
    const std::array<const std::string*, 5> columns = {&row->Chinese(), &row->ChineseTraditional(),
                                                       &row->English(), &row->Japanese(),
                                                       &row->Korean()};
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i]->empty()) {
        report.Add(path, line, column,
                   "text \"" + key + "\" has no " + kLanguageNames[i] + " text");
      }
    }
  }
  const std::string& TextPath() const { return texts.path; }

 private:
  const tables::KeyedSheet<tables::TextData>& texts;
  ContentReport& report;
  std::unordered_set<std::string> checked;
};

void NeedItemKeys(const tables::TableLoader& tables, TextKeyCheck& check) {
  const auto& items = tables.Table<tables::Items>();
  for (size_t i = 0; i < items.sheet.elements.size(); ++i) {
    const tables::Items& row = items.sheet.elements[i];
    const int line = items.LineOf(static_cast<int>(i));
    const std::string id = std::to_string(row.ID());
    check.Need("ItemName_" + id, items.path, line, "ID");
    if (row.LeiXing() == static_cast<int32_t>(ItemLeiXing::ChongWu)) {
      check.Need("ItemName_" + id + "_1", items.path, line, "ID");  // the hatched pet
    }
    if (row.Speed() != -100.0f) {
      check.Need("ItemLeiXing_" + std::to_string(row.LeiXing()), items.path, line, "LeiXing");
    }
    if (row.ZhuanShuID() > 0) {
      check.Need("ZhuanYong_" + std::to_string(row.ZhuanShuID()), items.path, line, "ZhuanShuID");
    }
    for (const auto& effect : row.Effect()) {
      check.Need("ItemXGName_" + std::to_string(effect.id), items.path, line, "Effect");
    }
  }
}

void NeedAffixKeys(const tables::TableLoader& tables, TextKeyCheck& check) {
  const auto& affixes = tables.Table<tables::AllAffixes>();
  for (size_t i = 0; i < affixes.sheet.elements.size(); ++i) {
    const tables::AllAffixes& row = affixes.sheet.elements[i];
    const int line = affixes.LineOf(static_cast<int>(i));
    const std::string id = std::to_string(row.ID());
    if (row.ZhuiID() == 0) check.Need("PrefixesName_" + id, affixes.path, line, "ID");
    if (row.ZhuiID() == 1) check.Need("SuffixesName_" + id, affixes.path, line, "ID");
    if (row.ZhuiID() == -1) check.Need("AffName_" + id, affixes.path, line, "ID");
  }
}

}  // namespace

void CheckAffixContent(const tables::TableLoader& tables, ContentReport& report) {
  const auto& affixes = tables.Table<tables::AllAffixes>();
  CheckAffixRows(
      affixes.sheet.elements, affixes.path,
      [&](size_t i) { return affixes.LineOf(static_cast<int>(i)); }, report);
}

void CheckItemTextKeys(const tables::TableLoader& tables, ContentReport& report) {
  TextKeyCheck check(tables, report);
  NeedItemKeys(tables, check);
  NeedAffixKeys(tables, check);
  // Property lines can show any kind (the character sheet sums them all).
  for (int32_t kind = 0; kind < kAffixesLeiXingCount; ++kind) {
    check.Need("AffLeiXingName_" + std::to_string(kind), check.TextPath(), 1, "ID");
  }
  for (const char* key : kFixedKeys) check.Need(key, check.TextPath(), 1, "ID");
}

void CheckRequiredItems(const tables::TableLoader& tables, ContentReport& report) {
  const auto& items = tables.Table<tables::Items>();
  const std::pair<int32_t, const char*> required[] = {
      {kJinBiItemID, "gold, which loot and rewards hand out"},
      {kJingYanItemID, "experience, which rewards hand out"},
      {kFenJieItemID, "the material decomposition yields"}};
  for (const auto& [id, what] : required) {
    if (!items.Find(id)) {
      report.Add(items.path, 1, "ID", "no item " + std::to_string(id) + " (" + what + ")");
    }
  }
}

void CheckItemContent(const tables::TableLoader& tables, ContentReport& report) {
  CheckRequiredItems(tables, report);
  CheckAffixContent(tables, report);
  CheckItemTextKeys(tables, report);
}
