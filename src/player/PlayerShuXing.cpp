// The character's magic totals and every number derived from them, the record and the class
// row. Nothing here is cached: each read computes afresh, in single precision where a product
// has fractions, truncated toward zero.

#include <algorithm>

#include "data/rows/PlayerData.h"
#include "player/PlayerLinks.h"
#include "player/PlayerManager.h"

namespace {

using K = AffixesLeiXing;
using B = ZhuangBeiBuWei;

// 1 + 0.01 × percent, in single precision.
float Factor(int32_t percent) {
  // 25 percent gives 1.25 and -100 gives 0. There is no lower bound here, so a caller that divides
  // by the result must clamp it first, as AttackInterval does.
  return 1.0f + 0.01f * static_cast<float>(percent);
}

// Drops the fraction toward zero, so 7.9 becomes 7 and -7.9 becomes -7.
int64_t Trunc(float f) {
  return static_cast<int64_t>(f);
}

// Decides two things at once: PlayerAttackRange reports these categories as ranged, and
// PlayerDamage takes their Damage_R and scales it with dexterity. A category added here changes
// both.
bool IsRangedWeapon(int32_t leiXing) {
  switch (static_cast<ItemLeiXing>(leiXing)) {
    case ItemLeiXing::Gong:
    case ItemLeiXing::ShiZiGong:
    case ItemLeiXing::TouZhi:
    case ItemLeiXing::BiaoQiang:
    case ItemLeiXing::YouXiaGong:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- magic totals -----------------------------------------------------------------------------

void PlayerManager::GetAllMagic() {
  // AddMagic only accumulates, so without this a second call would count every worn item twice.
  playerMagicDic.Clear();
  for (B slot : {B::WuQi_L, B::WuQi_R, B::Tou, B::Shen, B::YaoDai, B::ShouTao, B::XieZi, B::ShiPin,
                 B::JieZhi_L, B::JieZhi_R, B::ChongWu, B::ZuoQi}) {
    AddMagic(Slot(slot));
  }
  // Comes last because the character in the world re-reads its numbers here and must find the
  // totals complete.
  playerlinks::PlayerGetPlayerDate();
}

void PlayerManager::AddMagic(const ItemPtr& item) {
  if (!item || item->MagicDic().Empty()) return;
  // A maximum of 0 means the item does not wear, so it passes this test whatever its current
  // durability is.
  if (item->NaiJiuMax() > 0 && item->NaiJiu() <= 0) return;  // broken: no magic
  for (const auto& [kind, record] : item->MagicDic().Entries()) {
    // The first item with a kind founds the total and later ones add to it: two items with 5 and 3
    // of one kind end as a single record.
    if (MagicClass* total = playerMagicDic.Get(kind)) {
      total->AddMagic(*record);
    } else {
      // A copy: the totals must never write into the item's own records.
      playerMagicDic.Merge(std::make_shared<MagicClass>(*record));
    }
  }
}

// A per-level bonus: a summed value of 2 counts as 20 at level 10. A kind that nothing worn
// carries gives 0.
int32_t PlayerManager::L(AffixesLeiXing kind) const {
  const MagicClass* m = playerMagicDic.Get(kind);
  return m ? m->AddConust() * PlayerLevel() : 0;
}

// ---- attributes -------------------------------------------------------------------------------

int32_t PlayerManager::PlayerStr() const {
  // Class base, points stored in the record and the worn bonus are added on each read, so a
  // changed record shows at once while worn bonuses follow the last summing of the totals.
  return playerExcelData->Strength() + playerDate->Str_Add + V(K::AddStr);
}
int32_t PlayerManager::PlayerDex() const {
  return playerExcelData->Dexterity() + playerDate->Dex_Add + V(K::AddDex);
}
int32_t PlayerManager::PlayerVit() const {
  return playerExcelData->Vitality() + playerDate->Vit_Add;
}
int32_t PlayerManager::PlayerEne() const {
  return playerExcelData->Energy() + playerDate->Ene_Add + V(K::AddEne);
}

// ---- HP and MP maxima -------------------------------------------------------------------------

int64_t PlayerManager::PlayerHPMax() const {
  const tables::PlayerData& row = *playerExcelData;
  const float f = Factor(L(K::TakeHP_Level));
  // Only levels after the first add HP: at 2.5 per level, level 4 gives 7.5, cut to 7. Each part
  // is truncated by itself before the sum.
  const int64_t a = Trunc(row.LevelUpAddHP() * static_cast<float>(PlayerLevel() - 1));
  // The row's own vitality is subtracted because row.HP() is already the starting value; only
  // points above it add HP.
  const int64_t b = Trunc(row.VitalityUpAddHP() * static_cast<float>(PlayerVit() - row.Vitality()));
  const int64_t s = V(K::AddHP) + row.HP() + a + b;
  // The percentage applies last and to the whole sum, flat bonuses included: 207 with 10 percent
  // gives 227.
  return Trunc(f * static_cast<float>(s));
}

int64_t PlayerManager::PlayerMPMax() const {
  const tables::PlayerData& row = *playerExcelData;
  const float f = Factor(L(K::TakeMana_Level));
  const int64_t a = Trunc(row.LevelUpAddMP() * static_cast<float>(PlayerLevel() - 1));
  // PlayerEne includes worn energy, so energy on equipment raises the MP maximum just as spent
  // points do.
  const int64_t b = Trunc(row.EnergyUpAddMP() * static_cast<float>(PlayerEne() - row.Energy()));
  const int64_t s = V(K::AddMana) + L(K::AddMana_Level) + row.MP() + a + b;
  return Trunc(f * static_cast<float>(s));
}

// ---- defence and block ------------------------------------------------------------------------

int32_t PlayerManager::PlayerDefense() const {
  int64_t d = 0;
  // The main hand, the amulet and the rings carry no defence.
  for (B slot :
       {B::Tou, B::Shen, B::ShouTao, B::YaoDai, B::XieZi, B::WuQi_R, B::ZuoQi, B::ChongWu}) {
    if (const ItemPtr& item = Slot(slot)) d += item->Defense();
  }
  d += V(K::AddDefense) + L(K::AddDefense_Level) + playerExcelData->Defense();
  // Increases and the reduction share one percentage: 30 plus 10 minus 15 makes 25, so a sum of
  // 200 becomes 250.
  const float f = Factor(V(K::TakeDefense) + L(K::TakeDefense_Level) - V(K::RtakeDefense));
  return static_cast<int32_t>(f * static_cast<float>(d));
}

int32_t PlayerManager::PlayerBlock() const {
  const ItemPtr& off = ZhuangBei_Shou_R();
  // Without a shield in the off hand the block bonus of other equipment counts for nothing either.
  if (!off || off->ItemLeiXing() != static_cast<int32_t>(ItemLeiXing::DunPai)) return 0;
  return V(K::AddBlock) + off->Block();
}

float PlayerManager::JiangChiTimeMax_Hit() const {
  // The bonus shortens the base of 0.4 proportionally: 25 percent leaves 0.3.
  return 0.4f * (1.0f - 0.01f * static_cast<float>(V(K::TakeJiangZhiTime)));
}

float PlayerManager::JiangChiTimeMax_Block() const {
  return 0.4f * (1.0f - 0.01f * static_cast<float>(V(K::AddBlock)));
}

// ---- reach and speed --------------------------------------------------------------------------

AttackRangeEnum PlayerManager::PlayerAttackRange() const {
  const ItemPtr& weapon = ZhuangBei_Shou_L();
  // An empty main hand counts as melee.
  if (weapon && IsRangedWeapon(weapon->ItemLeiXing())) return AttackRangeEnum::Ranged;
  return AttackRangeEnum::Melee;
}

float PlayerManager::ShiYeFanWei() const {
  // A light radius bonus of 3 gives 80; from 10 upward the cap of 150 holds.
  return std::min(150.0f, 50.0f + 10.0f * static_cast<float>(V(K::AddLightRadius)));
}

float PlayerManager::DamageFanWei() const {
  const ItemPtr& weapon = ZhuangBei_Shou_L();
  if (!weapon) return 10.0f;
  const float r = weapon->FanWei() * 10.0f;
  const float view = ShiYeFanWei();
  // Keeps the reach inside the view: a weapon range of 7 makes 70, but with a view of 50 the
  // result is 46.
  return r < view ? r : view - 4.0f;
}

// Increased attack speed divides the weapon's interval (it used to multiply it, so +20 %
// made attacks slower); a huge bonus still leaves a readable swing, and a penalty can at
// most make attacks ten times slower.
float PlayerManager::AttackInterval(float weaponSpeed, int32_t speedPercent) {
  constexpr float kMinInterval = 0.2f;
  constexpr float kSlowestFactor = 0.1f;
  // Clamped before the division: -100 percent would otherwise divide by zero. With the floor of
  // 0.1, a weapon speed of 0.6 becomes 6.
  const float factor = std::max(kSlowestFactor, Factor(speedPercent));
  // A speed of 0.6 with 20 percent gives 0.5; with 500 percent it would give 0.1 and is raised to
  // 0.2.
  return std::max(kMinInterval, weaponSpeed / factor);
}

float PlayerManager::DamageSpeed() const {
  const ItemPtr& weapon = ZhuangBei_Shou_L();
  // Bare hands swing at 0.6 and still profit from the attack speed bonus.
  return AttackInterval(weapon ? weapon->Speed() : 0.6f, V(K::TakeAttackSpeed));
}

// ---- damage and attack rating -----------------------------------------------------------------

MinMaxClass PlayerManager::PlayerDamage() const {
  const ItemPtr& weapon = ZhuangBei_Shou_L();
  // Bare hands deal exactly 1; attributes and worn damage bonuses do not enter.
  if (!weapon) return {1, 1};
  const float f = Factor(V(K::TakeDamage) + L(K::TakeDamage_Level) - V(K::RtakeDamage));
  const bool ranged = IsRangedWeapon(weapon->ItemLeiXing());
  const MinMaxClass range = ranged ? weapon->Damage_R() : weapon->Damage();
  // The added 100 stands for the weapon's full damage at attribute 0. With 50 strength, a range of
  // 10 to 21 becomes 15 to 31, the upper end cut from 31.5.
  const float s = static_cast<float>((ranged ? PlayerDex() : PlayerStr()) + 100);
  // Each attribute point adds one percent to the weapon's own damage.
  const int64_t baseMin = Trunc(s * static_cast<float>(range.min) / 100.0f);
  const int64_t baseMax = Trunc(s * static_cast<float>(range.max) / 100.0f);
  // Flat bonuses join after the attribute scaling, so strength or dexterity does not enlarge them,
  // but the percentage below does: 15 plus 5 at 50 percent gives 30.
  const int64_t min = baseMin + V(K::AddMinDamage) + L(K::AddMinDamage_Level);
  const int64_t max = baseMax + V(K::AddMaxDamage) + L(K::AddMaxDamage_Level);
  return {Trunc(f * static_cast<float>(min)), Trunc(f * static_cast<float>(max))};
}

int32_t PlayerManager::PlayerAttackRating() const {
  // Each point of dexterity is worth 5: 25 dexterity gives 125 - 35 = 90 before the class value
  // and worn bonus. The percentage then scales the whole base.
  const int32_t base = V(K::AddAttackRating) - 35 + 5 * PlayerDex() + playerExcelData->AR_YinZi();
  return static_cast<int32_t>(Factor(V(K::TakeAttackRating)) * static_cast<float>(base));
}

// ---- resistances ------------------------------------------------------------------------------

int32_t PlayerManager::PlayerRes_Fire() const {
  // The four elemental resistances return the worn total as it stands, with no cap applied here.
  return V(K::TakeFireResistances);
}
int32_t PlayerManager::PlayerRes_Cold() const {
  return V(K::TakeColdResistances);
}
int32_t PlayerManager::PlayerRes_Lighting() const {
  return V(K::TakeLightingResistances);
}
int32_t PlayerManager::PlayerRes_Poinson() const {
  return V(K::TakePoisonResistances);
}
