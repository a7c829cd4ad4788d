#pragma once

#include <algorithm>
#include <cstdint>

#include "creatures/CreatureEnums.h"

/// One element of an attack: its kind, its amount before the victim's resistance, and how
/// long its slow (cold) or poison lasts.
struct DamageClass {
  DamageEnum LeiXing = DamageEnum::Damage;
  int64_t Damage = 0;
  float Time = 0.0f;
};

/// A timed status: poison still to deal (one point per tick), the kind its numbers show,
/// and the time left.
struct BuffClass {
  BuffEnum LeiXing = BuffEnum::BingDong;
  int64_t Damage = 0;
  DamageEnum DamageLeiXing = DamageEnum::Damage;
  float ChiXuTimeMax = 0.0f;

  /// Stacks another of the same kind: the damage adds up, the longer duration wins.
  void AddBuff(const BuffClass& other) {
    Damage += other.Damage;
    ChiXuTimeMax = std::max(ChiXuTimeMax, other.ChiXuTimeMax);
  }
  /// Takes `seconds` of game time off the duration; true once it has run out.
  bool RemoveTime(float seconds) {
    ChiXuTimeMax -= seconds;
    return ChiXuTimeMax <= 0.0f;
  }
};
