#pragma once

#include <algorithm>
#include <array>

#include "items/AffixesLeiXing.h"

/// The magic property kinds that some rule of the game reads, grouped by the code that reads
/// them. An affix property of any other kind shows in the item's description and changes
/// nothing. A test reads the sources and fails when code reads a kind missing here, or when a
/// kind here is read nowhere; the item description only shows what these rules read, so it
/// does not count.
inline constexpr auto kReadAffixKinds = [] {
  using K = AffixesLeiXing;
  return std::array{// The character's stats (src/player/PlayerShuXing.cpp).
                    K::AddStr, K::AddDex, K::AddEne, K::AddHP, K::TakeHP_Level, K::AddMana,
                    K::AddMana_Level, K::TakeMana_Level, K::AddDefense, K::AddDefense_Level,
                    K::TakeDefense, K::TakeDefense_Level, K::RtakeDefense, K::AddBlock,
                    K::TakeJiangZhiTime, K::AddLightRadius, K::TakeAttackSpeed, K::TakeDamage,
                    K::TakeDamage_Level, K::RtakeDamage, K::AddMinDamage, K::AddMinDamage_Level,
                    K::AddMaxDamage, K::AddMaxDamage_Level, K::AddAttackRating, K::TakeAttackRating,
                    K::TakeFireResistances, K::TakeColdResistances, K::TakeLightingResistances,
                    K::TakePoisonResistances,
                    // The character in the world: element damage, reflection, experience
                    // (src/creatures/Player.cpp); gathering speed (src/creatures/CaiJiWuClass.cpp).
                    K::AddFireDamage, K::AddLightingDamage, K::AddColdDamage, K::AddPoisonDamage,
                    K::DamageReflect, K::AddEXP, K::TakeCaiJi_K, K::TakeCaiJi_C, K::TakeCaiJi_Y,
                    // An item's durability (src/items/ItemClass.cpp).
                    K::AddStackSize, K::TakeNaiJiu, K::RtakeNaiJiu};
}();

inline constexpr bool IsAffixKindRead(AffixesLeiXing kind) {
  return std::find(kReadAffixKinds.begin(), kReadAffixKinds.end(), kind) != kReadAffixKinds.end();
}
