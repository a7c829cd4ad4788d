/*
 * Compares the loaded tables with what item code looks up at run time and adds the gaps to a
 * report. Item and affix rows are walked to derive the text keys they need, fixed labels and
 * property kinds are added to these, and the items handed out by number are looked up by id. The
 * key prefixes must match those used when names are built, as in ItemClass::SetCiZhuiName(), so
 * change both together. The tables must be loaded before any check runs.
 */
#include "items/ItemContentChecks.h"

#include <string>

#include "data/CodeTextKeys.h"
#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/TextKeyCheck.h"
#include "data/rows/AllAffixes.h"
#include "data/rows/Items.h"
#include "data/rows/TextData.h"
#include "items/AffixesLeiXing.h"
#include "items/AffixesManager.h"
#include "items/ItemEnums.h"

namespace {

using TextKeyCheck = tables::TextKeyCheck<tables::TextData>;

void NeedItemKeys(const tables::TableLoader& tables, TextKeyCheck& check) {
  const auto& items = tables.Table<tables::Items>();
  for (size_t i = 0; i < items.sheet.elements.size(); ++i) {
    const tables::Items& row = items.sheet.elements[i];
    // The element index is turned into a line of the table file, so that a missing key is reported
    // at the row that needs it.
    const int line = items.LineOf(static_cast<int>(i));
    const std::string id = std::to_string(row.ID());
    check.Need("ItemName_" + id, items.path, line, "ID");
    if (row.LeiXing() == static_cast<int32_t>(ItemLeiXing::ChongWu)) {
      check.Need("ItemName_" + id + "_1", items.path, line, "ID");  // the hatched pet
    }
    // A row with a speed of exactly -100 is not asked for a category name; the value has an exact
    // float form, so the direct comparison is reliable.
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

// ZhuiID picks the prefix: 0, 1 and -1 ask for a prefix, suffix or base affix name. Rows with
// another value need no key here.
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
  TextKeyCheck check(tables.Table<tables::TextData>(), "general", report);
  NeedItemKeys(tables, check);
  NeedAffixKeys(tables, check);
  // Property lines can show any kind (the character sheet sums them all).
  for (int32_t kind = 0; kind < kAffixesLeiXingCount; ++kind) {
    check.Need("AffLeiXingName_" + std::to_string(kind), check.TextPath(), 1, "ID");
  }
  // The labels of item descriptions, as the code looks them up.
  for (const textkeys::CodeTextKey& key : textkeys::kCodeTextKeys) {
    if (!key.withItems) continue;
    const std::string name(key.key);
    if (key.part == textkeys::KeyPart::None) check.Need(name, check.TextPath(), 1, "ID");
    // Such a label is looked up with a digit appended, so both the "0" and "1" forms are required
    // and the bare key is not.
    if (key.part == textkeys::KeyPart::Hands) {
      for (const char* hands : {"0", "1"}) check.Need(name + hands, check.TextPath(), 1, "ID");
    }
  }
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

// Each check runs whatever the earlier ones found, so one run collects all their messages.
void CheckItemContent(const tables::TableLoader& tables, ContentReport& report) {
  CheckRequiredItems(tables, report);
  CheckAffixContent(tables, report);
  CheckItemTextKeys(tables, report);
}
