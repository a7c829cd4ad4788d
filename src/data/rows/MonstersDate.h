#pragma once

#include "data/TableRow.h"

namespace tables {

#define VELMORRA_MONSTER_RANGE_FIELDS(F) F(int64_t, min) F(int64_t, max)
VELMORRA_COLUMN_RECORD(HPMaxClass, VELMORRA_MONSTER_RANGE_FIELDS)
VELMORRA_COLUMN_RECORD(MeleeAttackClass, VELMORRA_MONSTER_RANGE_FIELDS)
VELMORRA_COLUMN_RECORD(RangedAttackClass, VELMORRA_MONSTER_RANGE_FIELDS)
/// One element of the monster's blows: `k` the damage kind (1 magic, 2 fire, 3 cold,
/// 4 lightning, 5 poison), the amount from `min` to `max` (rolled when it spawns; poison deals
/// `min` over the time), `t` how long a freeze or a poison lasts in seconds.
#define VELMORRA_MONSTER_YUANSU_FIELDS(F) F(int32_t, k) F(int64_t, min) F(int64_t, max) F(float, t)
VELMORRA_COLUMN_RECORD(YuanSuClass, VELMORRA_MONSTER_YUANSU_FIELDS)

/// One monster kind. The list columns are indexed by difficulty; the spawner uses index 0.
/// `Look` (optional) spells out the picture in look words ("wolf frost big") when the
/// monster's English name does not say enough; empty: the name's words pick it. `YuanSu`
/// (optional) lists the elements its blows carry, the same at every difficulty.
#define VELMORRA_MONSTERSDATE_COLUMNS(COL)          \
  COL(int32_t, ID)                                  \
  COL(int32_t, LeiXing)                             \
  COL(int32_t, IsZhuDong)                           \
  COL(int32_t, JiBie)                               \
  COL(std::vector<int32_t>, Level)                  \
  COL(std::vector<int64_t>, EXP)                    \
  COL(std::vector<HPMaxClass>, HPMax)               \
  COL(std::vector<MeleeAttackClass>, MeleeAttack)   \
  COL(std::vector<int32_t>, AttackRating_M)         \
  COL(std::vector<RangedAttackClass>, RangedAttack) \
  COL(std::vector<int32_t>, AttackRating_R)         \
  COL(std::vector<int32_t>, Defense)                \
  COL(int32_t, Block)                               \
  COL(std::vector<int32_t>, DamageRes)              \
  COL(std::vector<int32_t>, MagicRes)               \
  COL(std::vector<int32_t>, FireRes)                \
  COL(std::vector<int32_t>, ColdRes)                \
  COL(std::vector<int32_t>, LightningRes)           \
  COL(std::vector<int32_t>, PoisonRes)              \
  COL(std::string, Look)                            \
  COL(std::vector<YuanSuClass>, YuanSu)
VELMORRA_TABLE_ROW(MonstersDate, "VelmorraDate", VELMORRA_MONSTERSDATE_COLUMNS, int32_t, ID)

template <>
struct OptionalColumns<MonstersDate> {
  static std::vector<std::string> Names() { return {"Look", "YuanSu"}; }
};

}  // namespace tables
