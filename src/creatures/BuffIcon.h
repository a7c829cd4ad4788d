#pragma once

#include "creatures/DamageClass.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine
class ShengWuClass;

/// One running status in a creature's buff row. The icon owns the status: it switches the
/// creature's frozen or poisoned state, counts the game's scaled time down, deals poison one
/// point at a time, and ends itself when the time is up or the creature dies.
class BuffIcon : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "BuffIcon";

  void SetBuff(ShengWuClass* creature, const BuffClass& buff, bool hidden);
  void SetIcon();
  /// Stacks another buff of the same kind into this one and restarts its ticking.
  void DieJiaBuff(const BuffClass& buff);
  void BuffStart();
  void BuffOver();
  void SetZhuangTai(bool on);
  void Update(float dt) override;

  engine::Ref<engine::Sprite> IconImage;
  /// The buff picture again, drawn bright over the dimmed icon for the part of the time left.
  engine::Ref<engine::SpriteRenderer> GuangImage;
  /// The radial fill of the remaining time (0..1, may start above 1 after stacking).
  float GuangFill() const { return guangFill; }
  const BuffClass& Record() const { return buffClass; }
  bool IsStart() const { return isStart; }
  float JianGeTime() const { return jianGeTime; }
  float TimeMax() const { return timeMax; }

 private:
  engine::Ref<ShengWuClass> duiXiang;
  BuffClass buffClass;
  float timeMax = 0.0f;
  bool isYinCang = false;
  bool isStart = false;
  float jianGeTime = 0.0f;
  float time = 0.0f;
  float guangFill = 1.0f;
};
