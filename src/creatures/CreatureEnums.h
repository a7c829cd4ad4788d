#pragma once

#include <cstdint>

#include "items/ItemEnums.h"  // AttackRangeEnum, CaiJiLeiXing

/// The element of a hit; also the colour key of floating texts.
enum class DamageEnum : int32_t {
  Damage = 0,  ///< physical
  Magic = 1,
  Fire = 2,
  Cold = 3,
  Lighting = 4,
  Poison = 5,
};

/// Creature family.
enum class ShengWuLei : int32_t {
  Wu = 0,
  Demon = 1,
  Animal = 2,
  Undead = 3,
  Human = 4,
};

/// A timed status on a creature; also the key of its icon in the buff row.
enum class BuffEnum : int32_t {
  BingDong = 0,         ///< frozen
  ZhongDu = 1,          ///< poisoned
  ShangHaiJiaShen = 2,  ///< damage amplification (never made)
};

/// The lists of creatures another one keeps: those it may attack and those it has detected.
enum class CreatureList { GongJi, JianCe };

/// The selection marker over a monster: hidden, detected (white), the attack target (red).
enum class XuanZeLevel { None, Detected, Target };
