// Items nothing hands out, and affix rows whose properties no rule reads.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ReachabilityParts.h"
#include "core/ReachableWorld.h"
#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/TextJoin.h"
#include "data/rows/AllAffixes.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "data/rows/MonstersDate.h"
#include "data/rows/Quest.h"
#include "items/AffixesLeiXing.h"
#include "items/ItemEnums.h"
#include "items/ReadAffixKinds.h"

using tables::Concat;

namespace {

std::string Num(int64_t n) {
  return std::to_string(n);
}

// Weapons and armour are what monsters drop and blacksmiths sell.
bool InDropPools(const tables::Items& row) {
  // The type test is a range from 0 to SiLingTouLu, so it depends on the order of ItemLeiXing: a
  // new type placed before SiLingTouLu would count as pooled. Quality levels outside 1..99 are in
  // no pool.
  return row.LeiXing() >= 0 && row.LeiXing() <= static_cast<int32_t>(ItemLeiXing::SiLingTouLu) &&
         row.Qlevel() >= 1 && row.Qlevel() <= 99;
}

// Explains a pooled item by the two level limits it exceeds. With Qlevel 40, monsters up to 30 and
// shops up to 35, the text says 40 is above both. A limit of 0 means there is no such monster or
// shop, and the wording changes to say so.
std::string PoolReason(const ReachableWorld& world, const tables::Items& row) {
  const std::string monsters =
      world.strongestLevel > 0
          ? "the strongest monster that spawns (level " + Num(world.strongestLevel) + ")"
          : "every monster that spawns (none does)";
  const std::string shops =
      world.topShopLevel > 0
          ? "every map with a blacksmith (level " + Num(world.topShopLevel) + " at most)"
          : "every blacksmith (none stands on a map that can be reached)";
  return Concat({"its quality level ", Num(row.Qlevel()), " is above ", monsters, " and ", shops});
}

// The quests and recipes that would hand the item out if they could be done.
std::string DeadSources(const ReachableWorld& world, int32_t id) {
  // Meant only for items absent from world.items. It does not look at questsDone itself, so its
  // wording relies on the solved world holding the rewards of each quest that can be done. Each
  // part starts with "; " because the caller appends the result to a reason that is never empty.
  std::string s;
  for (const tables::Quest& q : world.tables.GetList<tables::Quest>()) {
    for (const auto& r : q.JiangLi()) {
      if (r.id == id)
        s += Concat({"; quest ", Num(q.ID()), " rewards it but can never be handed in"});
    }
  }
  for (const tables::JiaGongData& recipe : world.tables.GetList<tables::JiaGongData>()) {
    if (recipe.ItemID() != id) continue;
    // With a jeweller in reach, the materials are the remaining cause.
    s += Concat({"; recipe ", Num(recipe.ID()), " makes it, but ",
                 world.jeweller ? "not all of its materials can be had"
                                : "no jeweller stands on a map that can be reached"});
  }
  return s;
}

// The element a resistance kind protects from; none for the other kinds.
std::optional<std::pair<int32_t, const char*>> ResistedElement(AffixesLeiXing kind) {
  switch (kind) {
    case AffixesLeiXing::TakeFireResistances:
      return std::pair{2, "fire"};
    case AffixesLeiXing::TakeColdResistances:
      return std::pair{3, "cold"};
    case AffixesLeiXing::TakeLightingResistances:
      return std::pair{4, "lightning"};
    case AffixesLeiXing::TakePoisonResistances:
      return std::pair{5, "poison"};
    default:
      return std::nullopt;
  }
}

}  // namespace

void ReportUnobtainableItems(const ReachableWorld& world, ContentReport& report) {
  const auto& table = world.tables.Table<tables::Items>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const tables::Items& row = table.sheet.GetData(i);
    // Experience is handed out as a number, never held as an item.
    if (row.ID() == kJingYanItemID || world.items.count(row.ID())) continue;
    // This choice sets both the reason and the column: a pooled item is blamed on its Qlevel, any
    // other on the row as a whole through its ID.
    const bool pooled = InDropPools(row);
    const std::string why =
        pooled ? PoolReason(world, row)
               : "no monster drops it, and no shop, gathering spot, recipe or quest hands it out";
    report.Add(table.path, table.LineOf(i), pooled ? "Qlevel" : "ID",
               Concat({"item ", Num(row.ID()), " can never be obtained: ", why,
                       DeadSources(world, row.ID())}));
  }
}

void ReportUnreadAffixKinds(const tables::TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<tables::AllAffixes>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const tables::AllAffixes& row = table.sheet.GetData(i);
    std::vector<std::string> unread;
    for (const auto& property : row.AddConust()) {
      const auto kind = AffixesLeiXingFromName(property.LeiXing);
      // A name that maps to no kind is passed over here and does not count as unread.
      if (kind && !IsAffixKindRead(*kind)) unread.push_back(property.LeiXing);
    }
    // This also skips rows without properties, which would otherwise pass the size comparison
    // below as 0 == 0.
    if (unread.empty()) continue;
    std::string names;
    for (const std::string& n : unread) names += (names.empty() ? "" : ", ") + n;
    // An affix is called useless only when all its properties are unread. Two unread of two gives
    // "does nothing in the game"; one of three only names that one.
    const bool none = unread.size() == row.AddConust().size();
    report.Add(table.path, table.LineOf(i), "AddConust",
               Concat({"affix ", Num(row.ID()), none ? " does nothing in the game: " : ": ",
                       "no rule reads ", names}));
  }
}

void ReportUntestedResistances(const tables::TableLoader& tables, ContentReport& report) {
  std::set<int32_t> elements;
  for (const tables::MonstersDate& m : tables.GetList<tables::MonstersDate>()) {
    for (const tables::YuanSuClass& e : m.YuanSu()) elements.insert(e.k);
  }
  const auto& table = tables.Table<tables::AllAffixes>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const tables::AllAffixes& row = table.sheet.GetData(i);
    for (const auto& property : row.AddConust()) {
      const auto kind = AffixesLeiXingFromName(property.LeiXing);
      const auto element = kind ? ResistedElement(*kind) : std::nullopt;
      if (!element || elements.count(element->first)) continue;
      report.Add(table.path, table.LineOf(i), "AddConust",
                 Concat({"affix ", Num(row.ID()), ": ", property.LeiXing,
                         " protects from nothing, since no monster hits with ", element->second}));
    }
  }
}
