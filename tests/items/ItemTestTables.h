#pragma once

// Small item and affix tables written as CSV text, loaded into the table holder, with the
// item and affix managers built over them. Each test states only the rows it needs.

#include <cstdint>
#include <string>
#include <vector>

namespace itemtest {

struct ItemSpec {
  int32_t id = 0;
  int32_t leiXing = 0;
  int32_t qlevel = 1;
  int32_t counstMax = 1;
  int64_t damageMin = 0, damageMax = 0;
  int64_t damageRMin = 0, damageRMax = 0;
  int32_t defenseMin = 0, defenseMax = 0;
  int32_t block = 0;
  int64_t damageDMin = 0, damageDMax = 0;
  int64_t damageTMin = 0, damageTMax = 0;
  int32_t naiJiu = 0;
  int32_t kongMax = 0;
  float fuHuaTimeMax = 0.0f;
  int32_t buy = 0;
  int32_t price = 0;
  std::string effect = "[]";
};

/// One magic property of an affix: kind, first range and second range.
struct PropSpec {
  std::string kind;
  float min = 0.0f, max = 0.0f;
  float upMin = 0.0f, upMax = 0.0f;
  std::string l01 = "Add";
  std::string l02 = "AB";
};

struct AffixSpec {
  int32_t id = 0;
  int32_t zhuiID = 0;  ///< 0 prefix, 1 suffix, -1 basic
  std::vector<PropSpec> props;
  std::vector<int32_t> categories;
  int32_t levelMin = 1;
  int32_t xiYouDuMin = 0;
  int32_t swLeiXing = 0;
  float time = 0.0f;
  int32_t skill = 0;
};

std::string ItemsCsv(const std::vector<ItemSpec>& items);
std::string AffixesCsv(const std::vector<AffixSpec>& affixes);
/// Text rows "key,zh,zh-Hant,en,ja,ko" (already CSV lines, without the header).
std::string TextCsv(const std::vector<std::string>& lines);

/// Loads the sheets into a fresh table holder (other sheets empty, no reference checks),
/// builds fresh item and affix managers over them and seeds the shared random source.
void Load(const std::vector<ItemSpec>& items, const std::vector<AffixSpec>& affixes,
          const std::vector<std::string>& texts = {});

/// Drops every singleton the item tests touch and clears the random script.
void Reset();

}  // namespace itemtest
