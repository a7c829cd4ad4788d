/*
 * Fades one sprite under the control of isYinCang: a player body staying inside sets the flag and
 * starts the fade to kAlpha, and leaving clears it and fades back to opaque.
 */
#include "creatures/ZhiBei.h"

#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"

namespace {
bool IsPlayerBody(const engine::Collider2D& c) {
  return !c.IsTrigger() && c.GetObject().CompareTag("Player");
}
}  // namespace

void ZhiBei::Awake() {
  if (!Sprite) Sprite = engine::Ref<engine::Sprite>(GetComponent<engine::Sprite>());
}

void ZhiBei::FadeTo(float alpha, float seconds) {
  engine::Sprite* s = Sprite.Get();
  if (!s) return;
  // The running fade has to stop first, or two tweens would write the same sprite's colour.
  fade.Kill();
  fade = GetRuntime().GetTweens().SpriteColor(*s, engine::Color(1, 1, 1, alpha), seconds);
}

void ZhiBei::OnTriggerStay2D(engine::Collider2D& other) {
  // One fade per stay is enough: restarting it every step would only slow it down.
  if (!IsPlayerBody(other) || isYinCang) return;
  isYinCang = true;
  FadeTo(kAlpha, 0.5f);
}

void ZhiBei::OnTriggerExit2D(engine::Collider2D& other) {
  if (!IsPlayerBody(other)) return;
  isYinCang = false;
  FadeTo(1.0f, 1.0f);
}
