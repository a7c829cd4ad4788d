#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// The 120 kinds of magic property, in the order the tables and saves number them. Table
/// strings name a kind by exactly these names.
enum class AffixesLeiXing : int32_t {
  AddSockets = 0,
  AddAttackRating = 1,
  AddAttackRating_Level = 2,
  TakeAttackRating_Level = 3,
  AddDamage = 4,
  TakeDamage = 5,
  AddMinDamage = 6,
  AddMaxDamage = 7,
  AddDamage_Level = 8,
  TakeDamage_Level = 9,
  AddMaxDamage_Level = 10,
  AddMinDamage_Level = 11,
  TakeDefense = 12,
  AddDefense = 13,
  TakeDefense_Level = 14,
  AddDefense_Level = 15,
  AddColdDamage = 16,
  AddFireDamage = 17,
  AddLightingDamage = 18,
  AddPoisonDamage = 19,
  TakeAllResistances = 20,
  TakeColdResistances = 21,
  TakeLightingResistances = 22,
  AddStackSize = 23,
  TakeGoldFind = 24,
  TakeMagicFind = 25,
  AddMana = 26,
  AddMana_Level = 27,
  TakeDamageGoToMana = 28,
  AddManaAfterEachKill = 29,
  MonsterFlee = 30,
  AddSkillLevels_YMX_All = 31,
  AddSkillLevels_YMX_GAndS = 32,
  AddSkillLevels_YMX_BAndM = 33,
  AddSkillLevels_YMX_BQAndCM = 34,
  AddSkillLevels_CK_All = 35,
  AddSkillLevels_CK_XJ = 36,
  AddSkillLevels_CK_JZ = 37,
  AddSkillLevels_CK_WX = 38,
  AddSkillLevels_ZS_All = 39,
  AddSkillLevels_ZS_ZD = 40,
  AddSkillLevels_ZS_ZJ = 41,
  AddSkillLevels_ZS_NH = 42,
  AddSkillLevels_XD_All = 43,
  AddSkillLevels_XD_ZH = 44,
  AddSkillLevels_XD_BX = 45,
  AddSkillLevels_XD_YS = 46,
  AddSkillLevels_SL_All = 47,
  AddSkillLevels_SL_ZZ = 48,
  AddSkillLevels_SL_DG = 49,
  AddSkillLevels_SL_ZH = 50,
  AddSkillLevels_SQ_All = 51,
  AddSkillLevels_SQ_ZZ = 52,
  AddSkillLevels_SQ_GJ = 53,
  AddSkillLevels_SQ_FY = 54,
  AddSkillLevels_FS_All = 55,
  AddSkillLevels_FS_HY = 56,
  AddSkillLevels_FS_SD = 57,
  AddSkillLevels_FS_BD = 58,
  WSDefense = 59,
  JiTui = 60,
  NotZL = 61,
  FastMana = 62,
  AddBlock = 63,
  TakeFastBlock = 64,
  TakeJiangZhiTime = 65,
  TakeAttackSpeed = 66,
  ReductionDamage = 67,
  ReductionMagicDamage = 68,
  DamageReflect = 69,
  Indestructible = 70,
  TakeFasterRun = 71,
  TakeLifeLeech = 72,
  TakeManaLeech = 73,
  AddRegenerateLife = 74,
  TakeRequirementReduction = 75,
  AddSpellProcs_Hit_FB = 76,
  AddSpellProcs_BJZ_CB = 77,
  RemoveColdTime = 78,
  RemovePoisonTime = 79,
  AddDex = 80,
  AddEne = 81,
  AddHP = 82,
  TakeHP_Level = 83,
  TakeFireResistances = 84,
  TakePoisonResistances = 85,
  SelfRepair = 86,
  ReplenishQuantity = 87,
  AddStr = 88,
  TakeAttackRating = 89,
  AddLightRadius = 90,
  TakeMana_Level = 91,
  AddSpellProcs_Hit_IB = 92,
  AddSpellProcs_BJZ_BSD = 93,
  AddSpellProcs_Hit_SDXX = 94,
  AddSpellProcs_BJZ_SDXX = 95,
  AddSpellProcs_Hit_SD = 96,
  AddSpellProcs_Hit_SDL = 97,
  AddSpellProcs_Hit_JTS = 98,
  AddSpellProcs_Hit_DJS = 99,
  AddAttackRating_Demons = 100,
  TakeDamage_Demons = 101,
  AddAttackRating_Undead = 102,
  TakeDamage_Undead = 103,
  AddAttackRating_Animal = 104,
  TakeDamage_Animal = 105,
  AddAttackRating_Human = 106,
  TakeDamage_Human = 107,
  TakeNaiJiu = 108,
  RtakeDamage = 109,
  RtakeNaiJiu = 110,
  RtakeDefense = 111,
  AddEXP = 112,
  TakeCaiJi_K = 113,
  TakeCaiJi_C = 114,
  TakeCaiJi_Y = 115,
  AddMP = 116,
  TakeRegenerateMP = 117,
  AddFuHuaTime = 118,
  TakeMaxDamage_Level = 119,
};

inline constexpr int32_t kAffixesLeiXingCount = 120;

/// Operation of a property: flat or percentage, added or removed.
enum class AffUpLeiXing : int32_t { Add = 0, Take = 1, Rem = 2, Rtake = 3 };

/// Value structure of a property: single value, per level, range, skill level.
enum class AffJieGouLeiXing : int32_t { AB = 0, LV = 1, AC = 2, SP = 3 };

/// Position of an affix.
enum class AffPorSEnum : int32_t { Prefixes = 0, Suffixes = 1 };

/// The name of a kind as the tables write it ("" for a value outside the enumeration).
std::string_view AffixesLeiXingName(AffixesLeiXing kind);

/// The kind a table string names; nothing for an unknown name.
std::optional<AffixesLeiXing> AffixesLeiXingFromName(std::string_view name);

/// The operation and structure names ("Add", "AC", ...); nothing for an unknown name.
std::optional<AffUpLeiXing> AffUpLeiXingFromName(std::string_view name);
std::optional<AffJieGouLeiXing> AffJieGouLeiXingFromName(std::string_view name);
