#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace engine {
class Sprite;
}

/// Foliage the character can walk behind: it turns see-through while the character is
/// inside its area and fades back when the character leaves.
class ZhiBei : public engine::Behaviour {
 public:
  static constexpr float kAlpha = 0.2f;

  // Staying in the area (not only entering it) hides the foliage again after a fade back.
  ZhiBei() { ListenForTriggerStay(); }
  void Awake() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  bool IsYinCang() const { return isYinCang; }

  engine::Ref<engine::Sprite> Sprite;

 private:
  void FadeTo(float alpha, float seconds);

  bool isYinCang = false;
  engine::TweenHandle fade;
};
