#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creatures/DamageClass.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class CircleCollider2D;
class Sprite;
}  // namespace engine
class ItemClass;
class ShengWuClass;

/// A projectile: flies straight for its life time and hits the first body of its target tag
/// with its own hit roll; an obstacle stops it. It goes back to the pool "TouZhiWu".
class FeiXingWu : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "TouZhiWu";

  /// Set up right after the scene manager placed and showed it: picture from the weapon
  /// (none for monsters), rotation toward `direction`, shooter, target tag, damage range
  /// and the shooter's elements (nullptr when none).
  void SetSprite(const ItemClass* weapon, ShengWuClass* shooter, engine::Vec2 direction,
                 const std::string& tag, int64_t damageMin, int64_t damageMax,
                 const std::vector<DamageClass>* elements);
  void YinCang();

  void FixedUpdate(float step) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Ref<engine::Sprite> Sprite;
  engine::Ref<engine::CircleCollider2D> Trigger;
  float speed = 100.0f;
  float lifeTime = 1.0f;

  bool IsFly() const { return isFly; }
  const std::string& JianCeStr() const { return jianCeStr; }
  engine::Vec2 FangXiang() const { return fangXiang; }

 private:
  void SetTouZhiWu(ShengWuClass* shooter, engine::Vec2 direction, const std::string& tag,
                   int64_t damageMin, int64_t damageMax, const std::vector<DamageClass>* elements);

  std::string jianCeStr;
  engine::Ref<ShengWuClass> shengWu;
  int64_t damage_Min = 0;
  int64_t damage_Max = 0;
  std::optional<std::vector<DamageClass>> yuanSuDamages;
  engine::Vec2 fangXiang;
  float time = 0.0f;
  bool isFly = false;
};
