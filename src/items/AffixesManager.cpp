/*
 * Builds sorted affix pools per item category and draws random affixes for new items from them.
 * Init checks the rows, then Build splits them by ZhuiID and fills one group of pools for each
 * category slot. GetAffixes picks distinct entries from those pools and then rolls their
 * percentages, while GetAffixeData_JiBen goes straight to a fixed row ID and uses no pool. Pools
 * and lists depend on the rows staying in place, and Init must run before GetAffixes can find
 * anything. Draws come from the shared random generator, so their order affects the results.
 */
#include "items/AffixesManager.h"

#include <algorithm>
#include <memory>

#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "data/rows/AllAffixes.h"
#include "engine/Random.h"
#include "items/ItemEnums.h"
#include "items/ItemTables.h"

namespace {

// After ResetInstance the next Instance call makes an empty manager, which needs Init again.
std::unique_ptr<AffixesManager> instance;

// Ends the search when a pool holds fewer distinct kinds than requested; the item then gets fewer
// affixes.
constexpr int32_t kMaxAttempts = 50;
constexpr int32_t kJiBenLowWuQi = 20000;
constexpr int32_t kJiBenLowOther = 20001;
constexpr int32_t kJiBenSuperiorWuQiFirst = 20100;  // 20100-20102
constexpr int32_t kJiBenSuperiorOther = 20103;

// Number of leading pool entries whose minimum level the item reaches.
size_t EligibleLength(const std::vector<AffixesID>& pool, int32_t level) {
  // Needs the pool sorted by rising LevelMin. For minimums 1, 5, 5, 9 and level 5 the result is 3,
  // as an equal level counts; level 0 gives 0.
  auto it = std::upper_bound(pool.begin(), pool.end(), level,
                             [](int32_t l, const AffixesID& e) { return l < e.LevelMin; });
  return static_cast<size_t>(it - pool.begin());
}

// Picks up to `count` distinct entries (no repeated ID or kind) in at most 50 attempts.
void Choose(const std::vector<AffixesID>* pool, int32_t level, int32_t count,
            std::vector<const AffixesID*>& chosen, engine::Random& random) {
  if (!pool) return;
  const size_t eligible = EligibleLength(*pool, level);
  if (eligible == 0) return;
  for (int32_t attempt = 0; attempt < kMaxAttempts && static_cast<int32_t>(chosen.size()) < count;
       ++attempt) {
    const AffixesID& e = (*pool)[random.Range(0, static_cast<int32_t>(eligible))];
    const bool repeat = std::any_of(chosen.begin(), chosen.end(), [&](const AffixesID* c) {
      // LeiXing is the kind of the first property only, so later properties may still coincide.
      // Prefixes and suffixes are chosen in separate calls, so one of each may share a kind.
      return c->ID == e.ID || c->LeiXing == e.LeiXing;
    });
    // The pointer refers into the pool, so it holds only until the pools are rebuilt.
    if (!repeat) chosen.push_back(&e);
  }
}

AffixeData Roll(const AffixesID& e, engine::Random& random) {
  AffixeData d;
  d.AffID = e.ID;
  d.RandomAddConust.reserve(e.ShuLiang);
  d.RandomUpConust.reserve(e.ShuLiang);
  // Both lists get ShuLiang rolls, one for each first range; the row check ensures there are at
  // least as many second ranges.
  for (int32_t i = 0; i < e.ShuLiang; ++i) d.RandomAddConust.push_back(random.Range(0, 101));
  for (int32_t i = 0; i < e.ShuLiang; ++i) d.RandomUpConust.push_back(random.Range(0, 101));
  return d;
}

std::vector<AffixeData> RollAll(std::vector<const AffixesID*>& chosen, engine::Random& random) {
  // Highest minimum level first: the item's name comes from the first of each list.
  std::stable_sort(chosen.begin(), chosen.end(), [](const AffixesID* a, const AffixesID* b) {
    return a->LevelMin > b->LevelMin;
  });
  std::vector<AffixeData> out;
  out.reserve(chosen.size());
  for (const AffixesID* e : chosen) out.push_back(Roll(*e, random));
  return out;
}

void FillPool(const std::vector<const tables::AllAffixes*>& rows, int32_t key,
              std::vector<AffixesID>& blue, std::vector<AffixesID>& yellow) {
  for (const tables::AllAffixes* row : rows) {
    for (int32_t leiXing : row->ZuoYongLeiXings()) {
      // The loop goes on after a match, so a row that lists the key twice gets two entries and
      // twice the chance to be drawn.
      if (leiXing != key) continue;
      AffixesID e;
      e.ID = row->ID();
      // Reading the first property and its kind without a test relies on CheckAffixRows having
      // rejected empty lists and unknown names.
      e.LeiXing = *AffixesLeiXingFromName(row->AddConust().front().LeiXing);
      e.ShuLiang = static_cast<int32_t>(row->AddConust().size());
      e.LevelMin = row->LevelMin();
      blue.push_back(e);
      // Such rows go into both pools, so yellow is a subset of blue.
      if (row->XiYouDuMin() == 5) yellow.push_back(e);
    }
  }
  auto byLevel = [](const AffixesID& a, const AffixesID& b) { return a.LevelMin < b.LevelMin; };
  // EligibleLength's binary search depends on this order. Stability keeps table order among equal
  // levels, so the same random sequence picks the same rows.
  std::stable_sort(blue.begin(), blue.end(), byLevel);
  std::stable_sort(yellow.begin(), yellow.end(), byLevel);
}

}  // namespace

AffixesManager& AffixesManager::Instance() {
  if (!instance) instance = std::make_unique<AffixesManager>();
  return *instance;
}

void AffixesManager::ResetInstance() {
  instance.reset();
}

// Packs the scattered category IDs into slots 0 to 31: 105 becomes 18 + 5 = 23. A new category
// needs a free slot within kSlotCount and an ID within the range Build walks.
int AffixesManager::Slot(int32_t leiXingID) {
  if (leiXingID >= 0 && leiXingID <= 17) return leiXingID;
  if (leiXingID >= 100 && leiXingID <= 110) return 18 + (leiXingID - 100);
  if (leiXingID == 200) return 29;
  if (leiXingID == 201) return 30;
  if (leiXingID == 300) return 31;
  return -1;
}

void AffixesManager::Init() {
  const auto& sheet = ExcelDataManager::Instance().Loader().Table<tables::AllAffixes>();
  ContentReport report;
  CheckAffixRows(
      sheet.sheet.elements, sheet.path, [&](size_t i) { return sheet.LineOf(static_cast<int>(i)); },
      report);
  // All problems are gathered first and thrown before Build, so a failed Init leaves the earlier
  // pools unchanged.
  if (!report.Empty()) throw ContentError(report.TakeLines());
  Build(sheet.sheet.elements);
}

void AffixesManager::Init(const std::vector<tables::AllAffixes>& rows) {
  // The file name here only labels the messages; nothing is read from disk.
  std::vector<std::string> problems = CheckAffixRows(rows, "AllAffixes.csv");
  if (!problems.empty()) throw ContentError(std::move(problems));
  Build(rows);
}

// Keeps pointers to the rows, so the vector must not be resized or moved from element to element
// afterwards.
void AffixesManager::Build(const std::vector<tables::AllAffixes>& rows) {
  jiBenList.clear();
  preList.clear();
  suffList.clear();
  for (const tables::AllAffixes& row : rows) {
    // A row with a ZhuiID other than 0, 1 or -1 joins no list and can never be drawn from a pool.
    if (row.ZhuiID() == 0) preList.push_back(&row);
    if (row.ZhuiID() == 1) suffList.push_back(&row);
    if (row.ZhuiID() == -1) jiBenList.push_back(&row);
  }
  // FillPool appends, so without this reset a second Init would double the entries.
  pools = {};
  // 300 is the highest ID Slot accepts; the other keys return -1 and are skipped.
  for (int32_t key = 0; key <= 300; ++key) {
    const int slot = Slot(key);
    if (slot >= 0) BuildPools(slot, key);
  }
}

void AffixesManager::BuildPools(int slot, int32_t key) {
  Pools& p = pools[slot];
  // The flag tells whether the table has prefixes at all. A category that no prefix row names
  // still gets a pool, just an empty one.
  if (!preList.empty()) {
    FillPool(preList, key, p.prefixesBlue, p.prefixesYellow);
    p.hasPrefixes = true;
  }
  if (!suffList.empty()) {
    FillPool(suffList, key, p.suffixesBlue, p.suffixesYellow);
    p.hasSuffixes = true;
  }
}

const std::vector<AffixesID>* AffixesManager::PrefixPool(int32_t leiXingID, bool yellow) const {
  const int slot = Slot(leiXingID);
  // The slot test must come first, as -1 cannot index the array.
  if (slot < 0 || !pools[slot].hasPrefixes) return nullptr;
  return yellow ? &pools[slot].prefixesYellow : &pools[slot].prefixesBlue;
}

const std::vector<AffixesID>* AffixesManager::SuffixPool(int32_t leiXingID, bool yellow) const {
  const int slot = Slot(leiXingID);
  if (slot < 0 || !pools[slot].hasSuffixes) return nullptr;
  return yellow ? &pools[slot].suffixesYellow : &pools[slot].suffixesBlue;
}

std::optional<AffixeDatas> AffixesManager::GetAffixes(int32_t xiYouDu, int32_t leiXingID,
                                                      int32_t level) const {
  engine::Random& random = engine::Random::Shared();
  int32_t a = 0;
  bool yellow = false;
  if (xiYouDu == static_cast<int32_t>(ItemQuality::Rare)) {
    // The upper bound is exclusive: 3 to 6 affixes for a rare item, 1 or 2 for a magic one.
    a = random.Range(3, 7);
    yellow = true;
  } else if (xiYouDu == static_cast<int32_t>(ItemQuality::Magic)) {
    a = random.Range(1, 3);
  } else {
    return std::nullopt;
  }
  // An odd total gives the extra affix to the suffixes: 5 splits into 2 and 3. A total of 1 is
  // always a prefix.
  const int32_t prefixCount = a >= 2 ? a / 2 : 1;
  const int32_t suffixCount = a >= 2 ? a - a / 2 : 0;

  std::vector<const AffixesID*> prefixes, suffixes;
  prefixes.reserve(prefixCount);
  suffixes.reserve(suffixCount);
  // A missing pool or a level below every minimum leaves the list empty, and the result is still
  // returned.
  Choose(PrefixPool(leiXingID, yellow), level, prefixCount, prefixes, random);
  Choose(SuffixPool(leiXingID, yellow), level, suffixCount, suffixes, random);

  AffixeDatas result;
  result.Prefixes = RollAll(prefixes, random);
  result.Suffixes = RollAll(suffixes, random);
  return result;
}

std::optional<std::vector<AffixeData>> AffixesManager::GetAffixeData_JiBen(
    int32_t id, int32_t leiXingID) const {
  engine::Random& random = engine::Random::Shared();
  const bool wuQi = IsWuQiLeiXing(leiXingID);
  int32_t rowID = 0;
  if (id == 0) {
    rowID = wuQi ? kJiBenLowWuQi : kJiBenLowOther;
  } else {
    // Only this case spends a random draw on choosing the row.
    rowID = wuQi ? random.Range(kJiBenSuperiorWuQiFirst, kJiBenSuperiorWuQiFirst + 3)
                 : kJiBenSuperiorOther;
  }
  const tables::AllAffixes* row = itemtables::FindAffix(rowID);
  if (!row) return std::nullopt;
  AffixeData d;
  d.AffID = row->ID();
  for (size_t i = 0; i < row->AddConust().size(); ++i)
    d.RandomAddConust.push_back(random.Range(0, 101));
  // The count follows the second list's own length, so it may exceed the number of first rolls.
  for (size_t i = 0; i < row->UpConust().size(); ++i)
    d.RandomUpConust.push_back(random.Range(0, 101));
  return std::vector<AffixeData>{std::move(d)};
}

// Reports every problem instead of stopping at the first, so one run shows all the rows to
// correct.
void CheckAffixRows(const std::vector<tables::AllAffixes>& rows, const std::string& path,
                    const std::function<int(size_t)>& lineOf, ContentReport& report) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const tables::AllAffixes& row = rows[i];
    const int line = lineOf(i);
    if (row.AddConust().empty()) {
      report.Add(path, line, "AddConust", "an affix needs at least one property");
    }
    // Extra second ranges are accepted, since SetMagic walks the first list and never reaches
    // them.
    if (row.UpConust().size() < row.AddConust().size()) {
      report.Add(path, line, "UpConust",
                 "has " + std::to_string(row.UpConust().size()) + " ranges for " +
                     std::to_string(row.AddConust().size()) + " properties");
    }
    for (const auto& add : row.AddConust()) {
      if (!AffixesLeiXingFromName(add.LeiXing)) {
        report.Add(path, line, "AddConust", "unknown property kind \"" + add.LeiXing + "\"");
      }
    }
  }
}

std::vector<std::string> CheckAffixRows(const std::vector<tables::AllAffixes>& rows,
                                        const std::string& path) {
  ContentReport report;
  // Index 0 is row 2, so index 3 is reported as row 5.
  CheckAffixRows(
      rows, path, [](size_t i) { return static_cast<int>(i) + 2; }, report);
  return report.TakeLines();
}
