/*
 * Carries a pooled projectile from launch to its return. SetSprite dresses it and arms it through
 * SetTouZhiWu; while isFly is set, FixedUpdate moves and ages it and OnTriggerEnter2D looks for an
 * obstacle or a body of the target tag. Both paths end in YinCang, which clears isFly and puts the
 * object back in the pool, so a launch must overwrite the state of the flight before.
 */
#include "creatures/FeiXingWu.h"

#include <cmath>

#include "creatures/ShengWuClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "items/ItemClass.h"
#include "pool/PoolManager.h"

namespace {

std::string PicturePath(const ItemClass* weapon) {
  if (!weapon) return "TouZhiWu/Ci_00";
  const auto kind = static_cast<ItemLeiXing>(weapon->ItemLeiXing());
  if (kind == ItemLeiXing::Gong || kind == ItemLeiXing::ShiZiGong ||
      kind == ItemLeiXing::YouXiaGong) {
    return "TouZhiWu/JianShi_00";
  }
  return "TouZhiWu/TouZhi_" + std::to_string(weapon->ItemID());
}

// The signed angle in degrees from straight up to `d`: negative to the right.
float AngleFromUp(engine::Vec2 d) {
  const float len = d.Length();
  if (len <= 0.0f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = std::clamp(d.y / len, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 57.29578f;
  // acos covers only 0 to 180, so x supplies the side: (1, 0) gives -90, (-1, 0) gives 90.
  return d.x > 0.0f ? -angle : angle;
}

}  // namespace

void FeiXingWu::SetSprite(const ItemClass* weapon, ShengWuClass* shooter, engine::Vec2 direction,
                          const std::string& tag, int64_t damageMin, int64_t damageMax,
                          const std::vector<DamageClass>* elements) {
  if (engine::Sprite* s = Sprite.Get()) {
    s->SetPath(PicturePath(weapon));
    s->SetColor({1, 1, 1, 0});
    GetRuntime().GetTweens().Fade(*s, 1.0f, 0.5f);
    s->GetObject().SetLocalRotation(AngleFromUp(direction));
  }
  SetTouZhiWu(shooter, direction, tag, damageMin, damageMax, elements);
}

void FeiXingWu::SetTouZhiWu(ShengWuClass* shooter, engine::Vec2 direction, const std::string& tag,
                            int64_t damageMin, int64_t damageMax,
                            const std::vector<DamageClass>* elements) {
  shengWu = engine::Ref<ShengWuClass>(shooter);
  jianCeStr = tag;
  fangXiang = direction;
  damage_Min = damageMin;
  damage_Max = damageMax;
  // Copied, so the flight does not depend on the caller's list; null also clears the elements of
  // an earlier flight.
  yuanSuDamages = elements ? std::optional<std::vector<DamageClass>>(*elements) : std::nullopt;
  time = 0.0f;
  isFly = true;
}

void FeiXingWu::FixedUpdate(float step) {
  if (!isFly) return;
  engine::Object& o = GetObject();
  // The direction is not normalized here: a unit vector at speed 100 and step 0.02 moves 2 units,
  // and a zero vector hangs in place until the life time ends.
  o.SetPosition(o.Position() + fangXiang * (speed * step));
  time += step;
  if (time >= lifeTime) YinCang();
}

void FeiXingWu::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isFly) return;
  engine::Object& o = other.GetObject();
  if (o.CompareTag("ZuDang")) {
    YinCang();
    return;
  }
  if (!o.CompareTag(jianCeStr)) return;
  ShengWuClass* target = o.GetComponent<ShengWuClass>();
  ShengWuClass* shooter = shengWu.Get();
  if (target && shooter) {
    const int32_t p = ShengWuClass::HitChance(shooter->AttackRating_M(), shooter->Level(),
                                              target->Defense(), target->Level());
    // With p = 70 a roll of 70 hits and 71 misses; a miss still reaches the target, as damage -1
    // without elements.
    if (engine::Random::Shared().Range(0, 101) > p) {
      target->ShouShang(shooter, -1, AttackRangeEnum::Melee, nullptr);
    } else {
      const int64_t damage = ShengWuClass::RandomLong(damage_Min, damage_Max);
      target->ShouShang(shooter, damage, AttackRangeEnum::Ranged,
                        yuanSuDamages ? &*yuanSuDamages : nullptr);
    }
  }
  YinCang();
}

void FeiXingWu::YinCang() {
  // A repeated call finds the object landed and inactive and stops here, so it does not enter the
  // pool twice.
  if (!isFly && !GetObject().ActiveSelf()) return;
  isFly = false;
  GetObject().SetActive(false);
  PoolManager::Instance().AddPool(kPool, GetObject());
}
