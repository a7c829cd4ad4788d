/*
 * Translates between the property enums and the strings that name them. Going from kind to name is
 * a direct index into one table, while going from name to kind searches a sorted copy of that
 * table, built on the first lookup. The two smaller enums are matched by plain comparisons.
 * Matching is exact and case-sensitive throughout, and an unknown name gives an empty optional, so
 * callers must test the result before using it.
 */
#include "items/AffixesLeiXing.h"

#include <algorithm>

namespace {

// The position of a string is the number of its kind, so index 5, "TakeDamage", must stay in step
// with AffixesLeiXing::TakeDamage = 5. An entry inserted in the middle would shift the names after
// it. Too few strings still compile and leave empty names at the end; too many do not compile.
constexpr std::array<std::string_view, kAffixesLeiXingCount> kNames = {
    "AddSockets",
    "AddAttackRating",
    "AddAttackRating_Level",
    "TakeAttackRating_Level",
    "AddDamage",
    "TakeDamage",
    "AddMinDamage",
    "AddMaxDamage",
    "AddDamage_Level",
    "TakeDamage_Level",
    "AddMaxDamage_Level",
    "AddMinDamage_Level",
    "TakeDefense",
    "AddDefense",
    "TakeDefense_Level",
    "AddDefense_Level",
    "AddColdDamage",
    "AddFireDamage",
    "AddLightingDamage",
    "AddPoisonDamage",
    "TakeAllResistances",
    "TakeColdResistances",
    "TakeLightingResistances",
    "AddStackSize",
    "TakeGoldFind",
    "TakeMagicFind",
    "AddMana",
    "AddMana_Level",
    "TakeDamageGoToMana",
    "AddManaAfterEachKill",
    "MonsterFlee",
    "AddSkillLevels_YMX_All",
    "AddSkillLevels_YMX_GAndS",
    "AddSkillLevels_YMX_BAndM",
    "AddSkillLevels_YMX_BQAndCM",
    "AddSkillLevels_CK_All",
    "AddSkillLevels_CK_XJ",
    "AddSkillLevels_CK_JZ",
    "AddSkillLevels_CK_WX",
    "AddSkillLevels_ZS_All",
    "AddSkillLevels_ZS_ZD",
    "AddSkillLevels_ZS_ZJ",
    "AddSkillLevels_ZS_NH",
    "AddSkillLevels_XD_All",
    "AddSkillLevels_XD_ZH",
    "AddSkillLevels_XD_BX",
    "AddSkillLevels_XD_YS",
    "AddSkillLevels_SL_All",
    "AddSkillLevels_SL_ZZ",
    "AddSkillLevels_SL_DG",
    "AddSkillLevels_SL_ZH",
    "AddSkillLevels_SQ_All",
    "AddSkillLevels_SQ_ZZ",
    "AddSkillLevels_SQ_GJ",
    "AddSkillLevels_SQ_FY",
    "AddSkillLevels_FS_All",
    "AddSkillLevels_FS_HY",
    "AddSkillLevels_FS_SD",
    "AddSkillLevels_FS_BD",
    "WSDefense",
    "JiTui",
    "NotZL",
    "FastMana",
    "AddBlock",
    "TakeFastBlock",
    "TakeJiangZhiTime",
    "TakeAttackSpeed",
    "ReductionDamage",
    "ReductionMagicDamage",
    "DamageReflect",
    "Indestructible",
    "TakeFasterRun",
    "TakeLifeLeech",
    "TakeManaLeech",
    "AddRegenerateLife",
    "TakeRequirementReduction",
    "AddSpellProcs_Hit_FB",
    "AddSpellProcs_BJZ_CB",
    "RemoveColdTime",
    "RemovePoisonTime",
    "AddDex",
    "AddEne",
    "AddHP",
    "TakeHP_Level",
    "TakeFireResistances",
    "TakePoisonResistances",
    "SelfRepair",
    "ReplenishQuantity",
    "AddStr",
    "TakeAttackRating",
    "AddLightRadius",
    "TakeMana_Level",
    "AddSpellProcs_Hit_IB",
    "AddSpellProcs_BJZ_BSD",
    "AddSpellProcs_Hit_SDXX",
    "AddSpellProcs_BJZ_SDXX",
    "AddSpellProcs_Hit_SD",
    "AddSpellProcs_Hit_SDL",
    "AddSpellProcs_Hit_JTS",
    "AddSpellProcs_Hit_DJS",
    "AddAttackRating_Demons",
    "TakeDamage_Demons",
    "AddAttackRating_Undead",
    "TakeDamage_Undead",
    "AddAttackRating_Animal",
    "TakeDamage_Animal",
    "AddAttackRating_Human",
    "TakeDamage_Human",
    "TakeNaiJiu",
    "RtakeDamage",
    "RtakeNaiJiu",
    "RtakeDefense",
    "AddEXP",
    "TakeCaiJi_K",
    "TakeCaiJi_C",
    "TakeCaiJi_Y",
    "AddMP",
    "TakeRegenerateMP",
    "AddFuHuaTime",
    "TakeMaxDamage_Level",
};

// Sorting loses the position that identifies a kind, so each name carries its kind along.
struct NameIndex {
  std::string_view name;
  AffixesLeiXing kind;
};

// Sorted once so that a name resolves with a binary search instead of 120 comparisons.
std::array<NameIndex, kAffixesLeiXingCount> BuildSortedNames() {
  std::array<NameIndex, kAffixesLeiXingCount> sorted{};
  for (int32_t i = 0; i < kAffixesLeiXingCount; ++i) {
    sorted[i] = {kNames[i], static_cast<AffixesLeiXing>(i)};
  }
  // The names are distinct, so an unstable sort still has one possible result. The order must
  // match the comparison in AffixesLeiXingFromName.
  std::sort(sorted.begin(), sorted.end(),
            [](const NameIndex& a, const NameIndex& b) { return a.name < b.name; });
  return sorted;
}

}  // namespace

std::string_view AffixesLeiXingName(AffixesLeiXing kind) {
  const auto i = static_cast<int32_t>(kind);
  // A number cast to the enum can lie outside the table, so both ends are checked before indexing.
  if (i < 0 || i >= kAffixesLeiXingCount) return {};
  return kNames[i];
}

std::optional<AffixesLeiXing> AffixesLeiXingFromName(std::string_view name) {
  // Initialised once, on the first call; the language makes this safe when several threads arrive
  // together.
  static const std::array<NameIndex, kAffixesLeiXingCount> sorted = BuildSortedNames();
  auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                             [](const NameIndex& e, std::string_view n) { return e.name < n; });
  // The search returns the first name not below the wanted one, which may be a different name:
  // "AddDamag" lands on "AddDamage". The end test must come first, since the end iterator cannot
  // be read.
  if (it == sorted.end() || it->name != name) return std::nullopt;
  return it->kind;
}

// Accepts the bare operation word only; "AddHP" or "add" gives nothing.
std::optional<AffUpLeiXing> AffUpLeiXingFromName(std::string_view name) {
  if (name == "Add") return AffUpLeiXing::Add;
  if (name == "Take") return AffUpLeiXing::Take;
  if (name == "Rem") return AffUpLeiXing::Rem;
  if (name == "Rtake") return AffUpLeiXing::Rtake;
  return std::nullopt;
}

// Compares the two-letter codes as written, so the enum's numbers play no part in reading a table.
std::optional<AffJieGouLeiXing> AffJieGouLeiXingFromName(std::string_view name) {
  if (name == "AB") return AffJieGouLeiXing::AB;
  if (name == "LV") return AffJieGouLeiXing::LV;
  if (name == "AC") return AffJieGouLeiXing::AC;
  if (name == "SP") return AffJieGouLeiXing::SP;
  return std::nullopt;
}
