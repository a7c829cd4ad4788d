#pragma once

// Small tables for the character's tests and benchmarks, written as CSV text: a kit of items,
// fixed-value affixes, one class (three IDs), an experience curve and the texts the item
// descriptions use. Each test adds only the rows it needs.

#include <cstdint>
#include <string>
#include <vector>

namespace playertest {

struct ItemRow {
  int32_t id = 0;
  int32_t leiXing = 0;
  int32_t zhuanShuID = 0;
  int32_t counstMax = 1;
  int32_t nLevel = 0, nStr = 0, nDex = 0;
  std::string effect = "[]";  ///< JSON list of {"id":kind,"c":amount}
  int32_t isShuang = 0;
  int64_t damageMin = 0, damageMax = 0;
  int64_t damageRMin = 0, damageRMax = 0;
  float fanWei = 1.0f;
  float speed = -100.0f;
  int32_t geZi = 0;
  int32_t defenseMin = 0, defenseMax = 0;
  int32_t block = 0;
  int64_t damageDMin = 0, damageDMax = 0;
  int64_t damageTMin = 0, damageTMax = 0;
  int32_t naiJiu = 0;
  int32_t kongMax = 0;
  float fuHuaTimeMax = 0.0f;
  int32_t buy = 0;
};

/// An affix with one fixed property (min = max, so the rolls do not matter).
struct AffixRow {
  int32_t id = 0;
  std::string kind;
  float add = 0.0f;
  float up = 0.0f;
  std::string l01 = "Add";
  std::string l02 = "AB";
  float time = 0.0f;
  int32_t skill = 0;
  int32_t swLeiXing = 0;
};

/// Rows shared by most tests: gold 999, experience 998, and a small kit.
enum Kit : int32_t {
  kSword = 1001,       ///< one-handed melee, 2-5, speed 1.5, reach 2, durability 30
  kBow = 1002,         ///< two-handed ranged 3-6, reach 20
  kAxe2H = 1003,       ///< two-handed melee 10-20
  kDagger = 1004,      ///< one-handed melee
  kThrowing = 1005,    ///< one-handed ranged (TouZhi)
  kHelmet = 1100,      ///< defence 10
  kHelmet2 = 1101,     ///< defence 4
  kArmour = 1102,      ///< defence 20
  kShield = 1103,      ///< DunPai, block 20, defence 6
  kHolyShield = 1104,  ///< ShengQiDunPai, block 30
  kGloves = 1105,
  kBoots = 1106,
  kBelt6 = 1107,  ///< six belt cells
  kBelt2 = 1108,  ///< two belt cells
  kRing = 1109,
  kAmulet = 1110,
  kPet = 1111,
  kMount = 1112,
  kPotion = 1200,      ///< +30 HP, stacks of 10
  kManaPotion = 1201,  ///< +20 MP, stacks of 10
  kOre = 1300,         ///< material, stacks of 20
  kGem = 1301,         ///< BaoShi, cannot be used
};

std::vector<ItemRow> KitRows();

/// Loads the kit plus `extra`, the affixes and the standard texts plus `texts` (CSV lines
/// "key,zh,zh-Hant,en,ja,ko") into a fresh table holder, and builds the item and affix
/// managers over them.
void LoadPlayerTables(const std::vector<ItemRow>& extra, const std::vector<AffixRow>& affixes,
                      const std::vector<std::string>& texts);

}  // namespace playertest
