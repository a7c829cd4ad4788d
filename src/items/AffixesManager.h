#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/AffixesLeiXing.h"
#include "items/ItemsData.h"

class ContentReport;
namespace tables {
class AllAffixes;
}

/// A pool entry: an affix with what the roll needs to know without reading its row.
struct AffixesID {
  int32_t ID = 0;
  AffixesLeiXing LeiXing = AffixesLeiXing::AddSockets;  ///< kind of the affix's first property
  int32_t ShuLiang = 0;                                 ///< number of properties
  int32_t LevelMin = 0;
};

/// The result of one affix roll (either list may be empty).
struct AffixeDatas {
  std::vector<AffixeData> Prefixes;
  std::vector<AffixeData> Suffixes;
};

/// Rolls the prefixes, suffixes and basic affixes of new items from pools built once per
/// item category: blue pools (every affix of the category) for magic items, yellow pools
/// (only affixes marked rare) for rare items, each sorted by rising minimum level.
class AffixesManager {
 public:
  static AffixesManager& Instance();
  static void ResetInstance();

  /// Builds the lists and pools from the loaded affix table. Throws ContentError when a row
  /// is broken (no properties, short second ranges, an unknown property kind).
  void Init();
  /// The same from the given rows (they must outlive the manager; affixes of built items
  /// still read their rows from the loaded table).
  void Init(const std::vector<tables::AllAffixes>& rows);

  /// Prefixes and suffixes of a new magic (4) or rare (5) item of category `leiXingID` whose
  /// quality level is `level`; nothing for any other quality. A category without pools gets
  /// two empty lists.
  std::optional<AffixeDatas> GetAffixes(int32_t xiYouDu, int32_t leiXingID, int32_t level) const;

  /// The basic affix of a low (`id` 0) or superior (any other `id`) item; nothing when its
  /// fixed row is missing.
  std::optional<std::vector<AffixeData>> GetAffixeData_JiBen(int32_t id, int32_t leiXingID) const;

  /// A pool as built (nullptr when the category has none); for tests and the loot report.
  const std::vector<AffixesID>* PrefixPool(int32_t leiXingID, bool yellow) const;
  const std::vector<AffixesID>* SuffixPool(int32_t leiXingID, bool yellow) const;

  const std::vector<const tables::AllAffixes*>& JiBenList() const { return jiBenList; }
  const std::vector<const tables::AllAffixes*>& PreList() const { return preList; }
  const std::vector<const tables::AllAffixes*>& SuffList() const { return suffList; }

 private:
  struct Pools {
    bool hasPrefixes = false;
    bool hasSuffixes = false;
    std::vector<AffixesID> prefixesBlue, prefixesYellow, suffixesBlue, suffixesYellow;
  };
  static constexpr int kSlotCount = 32;
  /// The pool slot of a category (0-17, 100-110, 200, 201, 300), -1 for any other.
  static int Slot(int32_t leiXingID);

  void Build(const std::vector<tables::AllAffixes>& rows);
  void BuildPools(int slot, int32_t key);

  std::vector<const tables::AllAffixes*> jiBenList, preList, suffList;
  std::array<Pools, kSlotCount> pools;
};

/// Problems of affix rows that the rolls cannot live with, as `path:row:column: what` lines;
/// `lineOf` gives the file line of a row index.
void CheckAffixRows(const std::vector<tables::AllAffixes>& rows, const std::string& path,
                    const std::function<int(size_t)>& lineOf, ContentReport& report);
/// The same for rows that each take one line after the header (row 2 is the first).
std::vector<std::string> CheckAffixRows(const std::vector<tables::AllAffixes>& rows,
                                        const std::string& path);
