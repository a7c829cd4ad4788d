/*
 * Reads the command-line options, rolls drops through ItemManager and prints the observed shares
 * beside the implied ones. RunLootReport loads the tables, initialises the managers, seeds the
 * shared random generator and hands over to one of three reports. Each report fills a local Tally
 * roll by roll, with a hook set on the ItemManager singleton for the time of its loop, and prints
 * it afterwards. The quality splits and stack chances are written out here as constants, so a
 * change to those drop rules has to be repeated in this code.
 */
#include "items/LootReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <ostream>
#include <utility>

#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "engine/Random.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"

namespace {

constexpr int kQualityCount = 9;
// Indexed by the numeric value of ItemQuality, like the arrays in Tally and the implied tables, so
// the order of the names must follow the enum.
constexpr std::array<const char*, kQualityCount> kQualityNames = {
    "Low", "Noraml", "Superior", "Kong", "Magic", "Rare", "Crafted", "Sets", "Unique"};

// Accepts the text only when the number uses it up: "12" passes, while "", "12x", "+5" and a value
// too large for T fail. A minus sign is read for signed types only, so a seed of "-1" is refused.
// On "12x" `out` has already become 12 when false comes back.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Nine characters for the number and two for " %" make 11, the width that Number prints and Row
// leaves blank, so the columns line up. A share of 0.441 prints as 44.100 %.
std::string Percent(double share) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9.3f %%", share * 100.0);
  return buf;
}

std::string Number(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%11.3f", value);
  return buf;
}

// Pads to 34 characters, indent included. A longer label is kept whole and pushes the figures of
// its row to the right.
std::string Label(const std::string& text) {
  std::string s = "  " + text;
  if (s.size() < 34) s.resize(34, ' ');
  return s;
}

void Row(std::ostream& out, const std::string& label, const std::string& implied,
         const std::string& observed) {
  out << Label(label) << (implied.empty() ? std::string(11, ' ') : implied) << "   " << observed
      << '\n';
}

// What the rolls produced, counted item by item.
struct Tally {
  int64_t goldDrops = 0;
  int64_t goldAmount = 0;
  // The divisor of the quality shares. The gathering report counts its non-gold stacks here.
  int64_t equipment = 0;
  // Filled by the quality observer during the roll, while `after` is read from the finished item,
  // so the two can differ for the same item.
  std::array<int64_t, kQualityCount> before{};
  std::array<int64_t, kQualityCount> after{};
  std::array<int64_t, kQualityCount> prefixes{};
  std::array<int64_t, kQualityCount> suffixes{};
  std::map<AffixesLeiXing, int64_t> kinds;
  int64_t affixes = 0;
  std::map<int32_t, int64_t> itemCounts;  // gathering: stack count -> times
};

void CountEquipment(const ItemClass& item, Tally& t) {
  ++t.equipment;
  const int q = static_cast<int>(item.ItemQualityEnum());
  // A quality outside the nine still counts as equipment but enters no per-quality figure, so the
  // as-built shares would then add up to less than 100 %.
  if (q < 0 || q >= kQualityCount) return;
  ++t.after[q];
  t.prefixes[q] += static_cast<int64_t>(item.ItemAffixes_Q().size());
  t.suffixes[q] += static_cast<int64_t>(item.ItemAffixes_H().size());
  for (const auto* list : {&item.ItemAffixes_Q(), &item.ItemAffixes_H()}) {
    for (const AffixesPtr& a : *list) {
      // An affix without properties has no kind to file it under. It is left out of `affixes` as
      // well, so that the shares of all kinds add up to 1.
      if (a->Magics().empty()) continue;
      ++t.kinds[a->Magics().front()->AffLeiXing()];
      ++t.affixes;
    }
  }
}

// Share of (drop level, category) pairs whose pool has items: the rest drop no equipment.
double PoolCoverage(int32_t level) {
  // Level 30 covers levels 20 to 30: 11 levels times 2 categories give 22 pairs, and 11 filled
  // pools would give 0.5. Level 5 starts at 1 and gives 10 pairs. For level 0 both bounds become
  // 1, so the loop still runs once. Every pair has the same weight.
  const int32_t low = std::max(level - 10, 1);
  int covered = 0, total = 0;
  for (int32_t l = low; l <= std::max(level, low); ++l) {
    for (const char* code : {"WQ", "FJ"}) {
      ++total;
      const auto ids = ItemManager::Instance().GetIDs(l, code);
      if (ids && !ids->empty()) ++covered;
    }
  }
  return total ? static_cast<double>(covered) / total : 0.0;
}

void PrintQualities(std::ostream& out, const Tally& t,
                    const std::array<double, kQualityCount>& implied) {
  // At least 1, so a run without equipment prints zeros instead of dividing by zero.
  const double n = static_cast<double>(std::max<int64_t>(t.equipment, 1));
  out << "quality of equipment, as rolled (before the item's own adjustments)\n";
  for (int q = 0; q < kQualityCount; ++q) {
    // Hides a quality that has no implied share and did not turn up. One that turned up against
    // the table is still printed, with 0 implied.
    if (implied[q] == 0.0 && t.before[q] == 0) continue;
    Row(out, kQualityNames[q], Percent(implied[q]), Percent(t.before[q] / n));
  }
  out << "quality of equipment, as built (Kong without sockets and Rare with two or fewer "
         "affixes changed)\n";
  for (int q = 0; q < kQualityCount; ++q) {
    if (t.after[q] == 0) continue;
    Row(out, kQualityNames[q], "", Percent(t.after[q] / n));
  }
}

void PrintAffixes(std::ostream& out, const Tally& t) {
  out << "affixes per item (implied: a magic roll gives 1 prefix and 0.5 suffixes, a rare roll "
         "2 and 2.5, when the pools hold enough kinds)\n";
  for (ItemQuality quality : {ItemQuality::Magic, ItemQuality::Rare}) {
    const int q = static_cast<int>(quality);
    // The averages run over the items that ended up with this quality, not over those rolled with
    // it, because the affix counts are filed under the final quality too.
    const double n = static_cast<double>(std::max<int64_t>(t.after[q], 1));
    const double implied[] = {quality == ItemQuality::Magic ? 1.0 : 2.0,
                              quality == ItemQuality::Magic ? 0.5 : 2.5};
    Row(out, std::string(kQualityNames[q]) + " prefixes", Number(implied[0]),
        Number(t.prefixes[q] / n));
    Row(out, std::string(kQualityNames[q]) + " suffixes", Number(implied[1]),
        Number(t.suffixes[q] / n));
  }
  // Each pair holds the count first and the kind second. The map hands the kinds over in enum
  // order and the stable sort keeps that order for equal counts, so ties print in a fixed order.
  std::vector<std::pair<int64_t, AffixesLeiXing>> top;
  for (const auto& [kind, n] : t.kinds) top.emplace_back(n, kind);
  std::stable_sort(top.begin(), top.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  out << "top affix kinds (first property of each affix, share of " << t.affixes << " affixes)\n";
  for (size_t i = 0; i < top.size() && i < 10; ++i) {
    Row(out, std::string(AffixesLeiXingName(top[i].second)), "",
        Percent(static_cast<double>(top[i].first) / std::max<int64_t>(t.affixes, 1)));
  }
}

void MonsterReport(const LootReportOptions& o, std::ostream& out) {
  Tally t;
  ItemManager& m = ItemManager::Instance();
  // The observer holds a reference to the local tally, so it has to be removed before this
  // function returns: the manager is a singleton and outlives it.
  m.SetQualityObserver([&](ItemQuality q) { ++t.before[static_cast<int>(q)]; });
  for (int64_t i = 0; i < o.drops; ++i) {
    auto drop = m.DiaoLuoItem(o.level);
    // A monster that drops nothing still counts in `o.drops`, the divisor of both chances.
    if (!drop) continue;
    for (const ItemPtr& item : *drop) {
      if (item->ItemID() == kJinBiItemID) {
        ++t.goldDrops;
        t.goldAmount += item->ItemConut();
      } else {
        CountEquipment(*item, t);
      }
    }
  }
  m.SetQualityObserver(nullptr);
  const double n = static_cast<double>(std::max<int64_t>(o.drops, 1));
  out << "loot of " << o.drops << " monsters of level " << o.level << ", seed " << o.seed << "\n";
  Row(out, "", "    implied", "   observed");
  Row(out, "gold chance", Percent(m.GaiLv_JinBi()), Percent(t.goldDrops / n));
  // The mean of an even roll from 1 to the level, which is 15.5 at level 30. The observed side
  // divides by the gold drops, not by the monsters.
  Row(out, "mean gold amount", Number((1.0 + std::max(o.level, 1)) / 2.0),
      Number(static_cast<double>(t.goldAmount) / std::max<int64_t>(t.goldDrops, 1)));
  // The chance of an equipment roll is scaled by the share of pools that can supply an item: with
  // a coverage of 0.5, half of those rolls are expected to give nothing.
  Row(out, "equipment chance", Percent(m.GaiLv_ZhuangBei() * PoolCoverage(o.level)),
      Percent(t.equipment / n));
  // One product per path through the quality rolls, in enum order. The first four add up to 0.9
  // and the others to 0.1, so the table sums to 1. The last is 0.0000125, one piece in 80000, so a
  // run of 100000 monsters can be expected to show about one at best.
  const std::array<double, kQualityCount> implied = {0.9 * 0.7 * 0.7,
                                                     0.9 * 0.7 * 0.3 * 0.7,
                                                     0.9 * 0.7 * 0.3 * 0.3,
                                                     0.9 * 0.3,
                                                     0.1 * 0.95,
                                                     0.1 * 0.05 * 0.95,
                                                     0.0,
                                                     0.1 * 0.05 * 0.05 * 0.95,
                                                     0.1 * 0.05 * 0.05 * 0.05};
  PrintQualities(out, t, implied);
  PrintAffixes(out, t);
}

void ShopReport(const LootReportOptions& o, std::ostream& out) {
  Tally t;
  ItemManager& m = ItemManager::Instance();
  m.SetQualityObserver([&](ItemQuality q) { ++t.before[static_cast<int>(q)]; });
  for (int64_t i = 0; i < o.drops; ++i) {
    // A null item is a roll that gave nothing. It stays in the divisor and so lowers the observed
    // share in the first row.
    if (ItemPtr item = m.GetNPCItem(o.shopLevel)) CountEquipment(*item, t);
  }
  m.SetQualityObserver(nullptr);
  const double n = static_cast<double>(std::max<int64_t>(o.drops, 1));
  out << "shop stock: " << o.drops << " rolls at map level " << o.shopLevel << ", seed " << o.seed
      << "\n";
  Row(out, "", "    implied", "   observed");
  Row(out, "an item comes out", Percent(PoolCoverage(o.shopLevel)), Percent(t.equipment / n));
  // The split is 0.441, 0.189, 0.27, 0.095 and 0.005 for the second to sixth quality, which adds
  // up to 1. The zeros keep the other rows hidden unless such an item turns up.
  const std::array<double, kQualityCount> implied = {
      0.0, 0.9 * 0.7 * 0.7, 0.9 * 0.7 * 0.3, 0.9 * 0.3, 0.1 * 0.95, 0.1 * 0.05, 0.0, 0.0, 0.0};
  PrintQualities(out, t, implied);
  PrintAffixes(out, t);
}

void GatherReport(const LootReportOptions& o, std::ostream& out) {
  Tally t;
  ItemManager& m = ItemManager::Instance();
  // Supplies the map level while the loop runs. The level is captured by value, and the source is
  // cleared after the loop so that it does not stay behind in the singleton.
  m.SetChangJingLevelSource([level = o.level] { return level; });
  for (int64_t i = 0; i < o.drops; ++i) {
    auto yield = m.DiaoLuoCaiJiItems(o.gatherKind, o.gatherID);
    if (!yield) continue;
    for (const ItemPtr& item : *yield) {
      if (item->ItemID() == kJinBiItemID) {
        ++t.goldDrops;
        t.goldAmount += item->ItemConut();
      } else {
        // Keyed by stack size: a stack of two adds one to itemCounts[2], not two.
        ++t.itemCounts[item->ItemConut()];
        ++t.equipment;
      }
    }
  }
  m.SetChangJingLevelSource(nullptr);
  const double n = static_cast<double>(std::max<int64_t>(o.drops, 1));
  out << "gathering: " << o.drops << " yields of spot kind " << o.gatherKind << " ID " << o.gatherID
      << " on a map of level " << o.level << ", seed " << o.seed << "\n";
  Row(out, "", "    implied", "   observed");
  Row(out, "gold chance", Percent(m.GaiLv_JinBi()), Percent(t.goldDrops / n));
  Row(out, "mean gold amount", Number((1.0 + std::max(o.level, 1)) / 2.0),
      Number(static_cast<double>(t.goldAmount) / std::max<int64_t>(t.goldDrops, 1)));
  const bool yields = o.gatherKind == 0 || o.gatherKind == 1;
  // Kind 0 shifts the spot ID into the range of item IDs, so ID 1 means item 199901, while kind 1
  // uses the ID as it is. RunLootReport repeats this formula for its table check, and the two must
  // stay the same.
  const int32_t itemID = o.gatherKind == 0 ? o.gatherID + 199900 : o.gatherID;
  Row(out, yields ? "item " + std::to_string(itemID) : "no item for this kind",
      Percent(yields ? 1.0 : 0.0), Percent(t.equipment / n));
  const double items = static_cast<double>(std::max<int64_t>(t.equipment, 1));
  // Indexing a stack size that never came up inserts it with a count of 0, so the row shows 0 %.
  Row(out, "one unit", Percent(yields ? 0.95 : 0.0), Percent(t.itemCounts[1] / items));
  Row(out, "two units", Percent(yields ? 0.05 : 0.0), Percent(t.itemCounts[2] / items));
}

}  // namespace

// Options take effect as they are read: when one fails, those before it have already changed `o`.
// The last --shop or --gather decides the mode.
bool ParseLootReportOptions(const std::vector<std::string>& args, LootReportOptions& o,
                            std::string& error) {
  // Reads the argument after args[i] and moves `i` onto it, so that the main loop does not take
  // the value for an option.
  auto value = [&](size_t& i, auto& out) {
    if (i + 1 >= args.size() || !ParseNumber(args[i + 1], out)) {
      error = args[i] + " needs a number";
      return false;
    }
    ++i;
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--level") {
      if (!value(i, o.level)) return false;
    } else if (a == "--drops") {
      if (!value(i, o.drops)) return false;
      if (o.drops < 1 || o.drops > LootReportOptions::kMaxDrops) {
        return error = "--drops needs a number from 1 to " +
                       std::to_string(LootReportOptions::kMaxDrops),
               false;
      }
    } else if (a == "--seed") {
      if (!value(i, o.seed)) return false;
    } else if (a == "--shop") {
      o.mode = LootReportOptions::Mode::Shop;
      if (!value(i, o.shopLevel)) return false;
    } else if (a == "--gather") {
      o.mode = LootReportOptions::Mode::Gather;
      // The size test comes first, so a --gather with fewer than two arguments after it fails
      // before args[i + 2] is touched.
      if (i + 2 >= args.size() || !ParseNumber(args[i + 1], o.gatherKind) ||
          !ParseNumber(args[i + 2], o.gatherID)) {
        error = "--gather needs a kind and an ID";
        return false;
      }
      i += 2;
    } else if (a == "--content") {
      if (i + 1 >= args.size()) return error = "--content needs a folder", false;
      o.contentDir = args[++i];
    } else {
      error = "unknown option for --loot-report: " + a;
      return false;
    }
  }
  return true;
}

int RunLootReport(const LootReportOptions& o, std::ostream& out, std::ostream& err) {
  try {
    // The tables come first because the pools are built from them. Only ContentError is turned
    // into a return value of 1; other exceptions pass through to the caller.
    ExcelDataManager::Instance().Load(o.contentDir);
    ItemManager::Instance().Init();
    AffixesManager::Instance().Init();
  } catch (const ContentError& e) {
    for (const std::string& line : e.Lines()) err << line << '\n';
    return 1;
  }
  // Seeded after loading and right before the first roll, so a random number drawn during loading
  // could not shift the sequence.
  engine::Random::Shared().Seed(o.seed);
  switch (o.mode) {
    case LootReportOptions::Mode::Monster:
      MonsterReport(o, out);
      break;
    case LootReportOptions::Mode::Shop:
      ShopReport(o, out);
      break;
    case LootReportOptions::Mode::Gather: {
      // A spot's yield must be an item of the table (the map checks make sure of it for the
      // spots the maps place; here the ID comes from the command line).
      const bool yields = o.gatherKind == 0 || o.gatherKind == 1;
      const int32_t itemID = o.gatherKind == 0 ? o.gatherID + 199900 : o.gatherID;
      if (yields && !ExcelDataManager::Instance().Get<tables::Items>(itemID)) {
        err << "spot kind " << o.gatherKind << " ID " << o.gatherID << " would yield item "
            << itemID << ", which is not in the item table\n";
        return 1;
      }
      GatherReport(o, out);
      break;
    }
  }
  return 0;
}
