/*
 * Keeps a creature's targets and resolves the hits between creatures. The Add and Remove methods
 * maintain the detection, ranged and attack lists, and PanDuanJianCe turns the detection and
 * attack lists into one detected and one attack target. Hit_Melee rolls against the attack target
 * and hands the result to that creature's ShouShang, which tests block and resistance before
 * RemoveHP and then applies the elements one by one. RemoveHP leads to ShengWuSiWang when HP runs
 * out, and Init undoes that death. The isDead flag ties these together: once it is set, no more HP
 * is removed.
 */
#include "creatures/ShengWuClass.h"

#include <cmath>

#include "creatures/BuffController.h"
#include "creatures/CreatureViews.h"
#include "creatures/TX_TextPool.h"
#include "creatures/TeXiao.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"

namespace {

// Products with fractions are single precision and truncate toward zero; what is not a
// number counts as a negative value, so it deals nothing.
int64_t Truncate(float v) {
  // Infinity lands here as well as NaN, so an overflowed product also gives -1.
  if (!std::isfinite(v)) return -1;
  // The limits lie just inside the int64_t range, because converting a float beyond that range is
  // undefined behaviour.
  if (v >= 9.2e18f) return INT64_MAX;
  if (v <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(v);
}

// truncate((1 + R × −0.01) × D), resistances above 100 counting as 100.
int64_t Reduce(int32_t resistance, int64_t damage) {
  // Only the upper side is capped. For 200 damage, resistance 25 leaves 150, 100 or more leaves 0,
  // and a negative resistance of -50 raises it to 300.
  const float r = static_cast<float>(std::min(resistance, 100));
  return Truncate((1.0f + r * -0.01f) * static_cast<float>(damage));
}

// A uniform pick in [0, count); a scripted draw outside it (tests) is kept inside.
size_t PickIndex(size_t count) {
  // The list must not be empty: with a count of 0 the upper bound of the clamp would be -1, below
  // its lower bound. PanDuanJianCe checks this before each call.
  const int32_t i = engine::Random::Shared().Range(0, static_cast<int32_t>(count));
  return static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(count) - 1));
}

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* x) {
  for (const auto& r : list) {
    if (r.Get() == x) return true;
  }
  return false;
}

}  // namespace

ShengWuClass::ShengWuClass() = default;
ShengWuClass::~ShengWuClass() = default;

int32_t ShengWuClass::HitChance(int32_t rating, int32_t level, int32_t targetDefense,
                                int32_t targetLevel) {
  // Combines rating against defense with level against level. Rating 100 against defense 50 at
  // equal levels is 100/150 × 1 × 100 = 66.7, cut to 66.
  const float r = static_cast<float>(rating);
  const float p = (r / (r + static_cast<float>(targetDefense))) *
                  (2.0f * static_cast<float>(level) /
                   (static_cast<float>(targetLevel) + static_cast<float>(level))) *
                  100.0f;
  // Rating and defense both 0 divide 0 by 0; the result counts as 0 and the clamp lifts it to 5.
  const int64_t t = std::isfinite(p) ? Truncate(p) : 0;
  return static_cast<int32_t>(std::clamp<int64_t>(t, 5, 95));
}

int64_t ShengWuClass::RandomLong(int64_t min, int64_t max) {
  // The range runs past 1 so that max is really reached; truncation alone would almost never give
  // it. For 10 to 20, a draw of 0.57 gives 10 + 5 = 15.
  const float r = engine::Random::Shared().Range(0.0f, 1.1f);
  if (r == 0.0f) return min;
  if (r >= 1.0f) return max;
  return min + Truncate(r * static_cast<float>(max - min));
}

engine::Color ShengWuClass::DamageColor(DamageEnum leiXing) {
  switch (leiXing) {
    case DamageEnum::Magic:
      return {1, 0, 1, 1};
    case DamageEnum::Fire:
      return {1, 0, 0, 1};
    case DamageEnum::Cold:
      return {0, 0.6f, 1, 1};
    case DamageEnum::Lighting:
      return {1, 0.92156863f, 0.01568628f, 1};
    case DamageEnum::Poison:
      return {0, 1, 0.2f, 1};
    default:
      return {1, 1, 1, 1};
  }
}

// ---- lifecycle ------------------------------------------------------------------------------

void ShengWuClass::Awake() {
  rbody = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
  MyCollider = engine::Ref<engine::CircleCollider2D>(GetComponent<engine::CircleCollider2D>());
  // Comes last so that an override finds rbody and MyCollider already set.
  PeiZhiTrigger();
}

void ShengWuClass::Start() {
  JianCeList.clear();
  GongJiList.clear();
  GongJiObject.Reset();
  YuanChengObject.Reset();
  JianCeObject.Reset();
}

void ShengWuClass::FixedUpdate(float) {
  // The step argument is not passed on; the player states use the engine's fixed step constant
  // instead.
  fsmManager.Update();
}

void ShengWuClass::Init() {
  isMove = false;
  isDead = false;
  if (auto* c = MyCollider.Get()) c->SetEnabled(true);
  isJiangChi_Hit = false;
  isJiangChi_Block = false;
  if (auto* label = NameText.Get()) label->SetText(ShengWuName);
  // Takes hpMax as it stands, so a subclass must have set its stats before this line runs.
  hp = hpMax;
  SetXuanZe(XuanZeLevel::None);
  InitAIXunLu();
}

void ShengWuClass::YinCang() {
  GetObject().SetActive(false);
}

BuffController* ShengWuClass::Buffs() const {
  return buffController.Get();
}

// ---- targets --------------------------------------------------------------------------------

void ShengWuClass::AddJianCe(ShengWuClass* SW) {
  if (!SW) return;
  // Duplicates are not filtered: a creature added twice is listed twice, and one RemoveJianCe
  // takes out one entry.
  JianCeList.emplace_back(SW);
  PanDuanJianCe();
}

void ShengWuClass::RemoveJianCe(ShengWuClass* SW) {
  if (!SW) return;
  auto it = std::find_if(JianCeList.begin(), JianCeList.end(),
                         [&](const auto& r) { return r.Get() == SW; });
  if (it != JianCeList.end()) JianCeList.erase(it);
  SW->SetXuanZe(XuanZeLevel::None);
  PanDuanJianCe();
}

void ShengWuClass::AddYuanCheng(ShengWuClass* SW) {
  if (!SW) return;
  YuanChengList.emplace_back(SW);
  PanDuanJianCe();
}

void ShengWuClass::RemoveYuanCheng(ShengWuClass* SW) {
  if (!SW) return;
  auto it = std::find_if(YuanChengList.begin(), YuanChengList.end(),
                         [&](const auto& r) { return r.Get() == SW; });
  if (it != YuanChengList.end()) YuanChengList.erase(it);
}

void ShengWuClass::AddGongJi(ShengWuClass* SW) {
  if (!SW) return;
  GongJiList.emplace_back(SW);
  PanDuanJianCe();
}

void ShengWuClass::RemoveGongJi(ShengWuClass* SW) {
  if (!SW) return;
  auto it = std::find_if(GongJiList.begin(), GongJiList.end(),
                         [&](const auto& r) { return r.Get() == SW; });
  if (it != GongJiList.end()) GongJiList.erase(it);
  // A creature that leaves attack range but is still the detected target falls back to the
  // detected marker. This has to precede PanDuanJianCe, which may change JianCeObject.
  SW->SetXuanZe(SW == JianCeObject.Get() ? XuanZeLevel::Detected : XuanZeLevel::None);
  PanDuanJianCe();
}

bool ShengWuClass::IsCunZai(CreatureList list, const ShengWuClass* SW) const {
  return Contains(list == CreatureList::GongJi ? GongJiList : JianCeList, SW);
}

void ShengWuClass::SetXuanZe(XuanZeLevel level) {
  if (!GetObject().CompareTag("GuaiWu")) return;
  engine::Sprite* image = XuanZeImage.Get();
  const bool show = level != XuanZeLevel::None;
  if (image) image->GetObject().SetActive(show);
  if (auto* label = NameText.Get()) label->GetObject().SetActive(show);
  if (!image || !show) return;
  // Stops the running fade first, so that two tweens do not pull the same colour in different
  // directions.
  xuanZeTween.Kill();
  const engine::Color to =
      level == XuanZeLevel::Detected ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
  xuanZeTween = GetRuntime().GetTweens().SpriteColor(*image, to, 0.3f);
}

// The attack list has priority, and while it has entries the detected target follows the attack
// target. Current targets are kept as long as they are listed: with A as target among A and B,
// adding C changes nothing, while removing A picks B or C at random.
void ShengWuClass::PanDuanJianCe() {
  if (!GongJiList.empty()) {
    ShengWuClass* current = GongJiObject.Get();
    if (current && Contains(GongJiList, current)) return;
    if (current) current->SetXuanZe(XuanZeLevel::None);
    GongJiObject = GongJiList[PickIndex(GongJiList.size())];
    // The old marker is cleared before the new one is set, because both may be the same creature;
    // in reverse order the new target would end up unmarked.
    if (ShengWuClass* seen = JianCeObject.Get()) seen->SetXuanZe(XuanZeLevel::None);
    JianCeObject = GongJiObject;
    if (ShengWuClass* target = GongJiObject.Get()) target->SetXuanZe(XuanZeLevel::Target);
    return;
  }
  GongJiObject.Reset();
  if (JianCeList.empty()) {
    JianCeObject.Reset();
    return;
  }
  ShengWuClass* seen = JianCeObject.Get();
  // Reached only with no one in attack range; a detected target still in the list is kept.
  if (!seen || !Contains(JianCeList, seen)) {
    JianCeObject = JianCeList[PickIndex(JianCeList.size())];
    if (ShengWuClass* picked = JianCeObject.Get()) picked->SetXuanZe(XuanZeLevel::Detected);
  }
}

// ---- combat ---------------------------------------------------------------------------------

ShengWuClass* ShengWuClass::Hit_Melee() {
  ShengWuClass* target = GongJiObject.Get();
  if (!target) return nullptr;
  const int32_t p = HitChance(attackRating_M, level, target->defense, target->level);
  const int32_t a = engine::Random::Shared().Range(0, 101);
  // The draw is a whole number from 0 to 100 and equality hits, so a chance of 66 succeeds on 67
  // of 101 draws.
  if (a > p) {
    // A miss is still delivered, as -1, so an override of ShouShang can react to it.
    target->ShouShang(this, -1, AttackRangeEnum::Melee, nullptr);
    return nullptr;
  }
  const int64_t damage = RandomLong(damageMin_M, damageMax_M);
  target->ShouShang(this, damage, AttackRangeEnum::Melee, YuanSuDamages());
  // The result of ShouShang is not consulted: a blocked or fully resisted hit returns the target
  // too.
  return target;
}

bool ShengWuClass::ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum,
                             const std::vector<DamageClass>* yuanSu) {
  if (shangHai == -1) return false;
  // Without this test a creature with block 0 would still block on a draw of 0. With block 20, the
  // draws 0 to 20 block.
  if (block >= 1) {
    const int32_t r = engine::Random::Shared().Range(0, 101);
    if (r <= block) {
      isJiangChi_Block = true;
      ChangeStateIfAny(PlayerState::jiangChi_Block);
      MusicManager::OnObject(soundpaths::kBlock, GetObject());
      ShowText(SW, DamageEnum::Damage, LanguageDataManager::Instance().GetLanguageText("Block"));
      return false;
    }
  }
  const int64_t d = Reduce(damageRes, shangHai);
  // Small hits can vanish through truncation: 2 damage against resistance 60 is 0.8, cut to 0. The
  // elements are then skipped as well, since they come only after a physical hit that got through.
  if (d <= 0) {
    ShowText(SW, DamageEnum::Damage, LanguageDataManager::Instance().GetLanguageText("Res"));
    return false;
  }
  if (isDead) return true;
  RemoveHP(SW, DamageEnum::Damage, d);
  MusicManager::OnObject(soundpaths::kHit, GetObject());
  isJiangChi_Hit = true;
  ChangeStateIfAny(PlayerState::jiangChi_Hit);
  SpriteShanBai();
  // An attacker with elements leaves the effects to them; the plain hit effect is for attackers
  // without any.
  if (yuanSu) {
    for (const DamageClass& element : *yuanSu) ShouShang_MagicAndYuanSu(SW, element);
  } else {
    GetTeXiao("TX_Hit");
  }
  return true;
}

void ShengWuClass::ShouShang_MagicAndYuanSu(ShengWuClass* SW, const DamageClass& e) {
  const auto res = [&]() -> std::optional<int32_t> {
    switch (e.LeiXing) {
      case DamageEnum::Magic:
        return magicRes;
      case DamageEnum::Fire:
        return fireRes;
      case DamageEnum::Cold:
        return coldRes;
      case DamageEnum::Lighting:
        return lightingRes;
      case DamageEnum::Poison:
        return poisonRes;
      default:
        // Kinds without a resistance of their own skip the reduction and deal their full damage.
        return std::nullopt;
    }
  }();
  const std::string resText = LanguageDataManager::Instance().GetLanguageText("Res");
  int64_t damage = e.Damage;
  if (res) {
    // Returning here also skips the buffs, so full resistance prevents freezing and poisoning, not
    // just the damage.
    if (*res >= 100) {
      ShowText(SW, e.LeiXing, resText);
      return;
    }
    damage = Reduce(*res, e.Damage);
    switch (e.LeiXing) {
      case DamageEnum::Fire:
        GetTeXiao("TX_Fire");
        break;
      case DamageEnum::Cold:
        // The freeze does not depend on the damage left: 10 cold damage against resistance 99 is
        // cut to 0, yet the buff is added and the resist text follows below.
        AddBuff({BuffEnum::BingDong, 0, DamageEnum::Cold, e.Time});
        GetTeXiao("TX_Cold");
        break;
      case DamageEnum::Lighting:
        GetTeXiao("TX_Lighting");
        break;
      case DamageEnum::Poison:
        // The buff carries the reduced damage: 10 against resistance 50 is stored as 5.
        AddBuff({BuffEnum::ZhongDu, damage, DamageEnum::Poison, e.Time});
        GetTeXiao("TX_Poison");
        return;  // poison hurts over time only
      default:
        break;
    }
  }
  if (damage > 0) {
    // The physical part or an earlier element of the same hit may already have killed the
    // creature.
    if (!isDead) RemoveHP(SW, e.LeiXing, damage);
    isJiangChi_Hit = true;
    SpriteShanBai();
  } else if (damage == 0) {
    ShowText(SW, e.LeiXing, resText);
  }
}

void ShengWuClass::RemoveHP(ShengWuClass* SW, DamageEnum leiXing, int64_t damage) {
  if (isDead) return;
  hp -= damage;
  if (engine::Object* bar = XueTiaoUI.Get()) {
    for (const auto& c : bar->Components()) {
      // The view gets hp before it is raised to 0, so it must accept negative values: 5 HP less 8
      // arrives as -3.
      if (auto* view = dynamic_cast<IXueTiao*>(c.get())) view->SetXieTiao(hp, hpMax);
    }
  }
  ShowText(SW, leiXing, std::to_string(damage));
  if (hp < 1) {
    hp = 0;
    ShengWuSiWang();
  }
}

void ShengWuClass::ShengWuSiWang() {
  // Drops the picked targets but leaves the lists filled; Init clears this flag and enables the
  // collider again.
  isDead = true;
  if (auto* c = MyCollider.Get()) c->SetEnabled(false);
  GongJiObject.Reset();
  YuanChengObject.Reset();
  JianCeObject.Reset();
}

void ShengWuClass::ShowText(ShengWuClass* SW, DamageEnum leiXing, const std::string& text) {
  TX_TextPool* pool = TX_TextPool::Instance();
  if (!pool) return;
  const engine::Vec2 victim = GetObject().Position();
  // Without an attacker both positions are the same, so the text gets no direction to drift in.
  const engine::Vec2 attacker = SW ? SW->GetObject().Position() : victim;
  pool->PlayDamageTextTX(leiXing, attacker.x, attacker.y, victim.x, victim.y, text,
                         GetObject().CompareTag("Player"));
}

void ShengWuClass::ChangeStateIfAny(PlayerState id) {
  if (fsmManager.HasState(id)) fsmManager.ChangeState(id);
}

void ShengWuClass::GetTeXiao(const std::string& name) {
  engine::Object* anchor = TeXiaoFuJi.Get();
  if (!anchor) anchor = &GetObject();
  // The name serves as pool key and as the end of the resource path: TX_Fire is looked up under
  // TeXiao/TX_Fire.
  engine::Object* o = PoolManager::Instance().Spawn(name, "TeXiao/" + name, *anchor);
  if (!o) return;
  // The effect is attached and centred before it is activated and started, so it does not show at
  // its old place.
  o->SetParent(anchor);
  o->SetLocalPosition({0, 0});
  o->SetActive(true);
  if (auto* effect = o->GetComponent<TeXiao>()) effect->SetTX();
}

void ShengWuClass::AddBuff(const BuffClass& buff) {
  // Without a buff row the buff is dropped, so such a creature is neither frozen nor poisoned by
  // elements.
  if (BuffController* row = buffController.Get()) row->AddBuffIcon(this, buff);
}

void ShengWuClass::RemoveBuff(const BuffClass& buff) {
  if (BuffController* row = buffController.Get()) row->RemoveBuff(buff.LeiXing);
}

void ShengWuClass::SetBingDong(bool b) {
  // The flag must change before the colour, because HuiFuSpriteColor reads it; a creature still
  // poisoned when the freeze ends turns green.
  isBingDong = b;
  if (b) {
    SetSpriteColor(0, 0, 1, 1);
  } else {
    HuiFuSpriteColor();
  }
}

void ShengWuClass::SetZhongDu(bool b) {
  isZhongDu = b;
  if (b) {
    SetSpriteColor(0, 1, 0, 1);
  } else {
    HuiFuSpriteColor();
  }
}

void ShengWuClass::JiangChi_Hit(float step) {
  if (!isJiangChi_Hit) return;
  // Counts only while the flag is set: with a limit of 0.5 and steps of 0.25, the second call ends
  // the stagger. ShouShang sets just the flag, so another hit does not restart a running count.
  jiangChiTime_Hit += step;
  if (jiangChiTime_Hit >= jiangChiTimeMax_Hit) {
    jiangChiTime_Hit = 0.0f;
    isJiangChi_Hit = false;
  }
}

void ShengWuClass::JiangChi_Block(float step) {
  if (!isJiangChi_Block) return;
  jiangChiTime_Block += step;
  if (jiangChiTime_Block >= jiangChiTimeMax_Block) {
    jiangChiTime_Block = 0.0f;
    isJiangChi_Block = false;
  }
}

engine::RaycastHit2D ShengWuClass::Raycast(engine::Vec2 direction, float length,
                                           uint32_t layerMask) {
  return engine::Physics2D::Of(GetRuntime())
      .Raycast(GetObject().Position(), direction, length, layerMask);
}
