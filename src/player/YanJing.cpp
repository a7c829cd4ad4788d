/*
 * Cycles the eye sprite through three pictures: FixedUpdate waits in `z` until `jianGeTime` has
 * passed, then steps `xiaBiao` each `dongHuaTime` until picture 0 returns and the next wait
 * begins.
 */
#include "player/YanJing.h"

#include <cstdio>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

std::string YanJing::SpritePath(int32_t id, int32_t k) {
  char two[8];
  std::snprintf(two, sizeof two, "%02d", static_cast<int>(k));
  return "PlayerSprite/YanJing_" + std::to_string(id) + "_" + two;
}

void YanJing::Start() {
  LoadSprites();
}

void YanJing::SetID(int32_t eID) {
  id = eID;
  LoadSprites();
}

void YanJing::LoadSprites() {
  for (int32_t k = 0; k < 3; ++k) sprites[static_cast<size_t>(k)] = SpritePath(id, k);
  Show();
}

void YanJing::Show() {
  if (auto* sr = GetComponent<engine::Sprite>()) sr->SetPath(sprites[static_cast<size_t>(xiaBiao)]);
}

void YanJing::FixedUpdate(float step) {
  if (!isZhaYan) {
    z += step;
    if (z >= jianGeTime) {
      // Draws the length of the next wait, not of the blink that starts now.
      jianGeTime = engine::Random::Shared().Range(2.0f, 6.0f);
      z = 0.0f;
      isZhaYan = true;
    }
    return;
  }
  a += step;
  if (a < dongHuaTime) return;
  a = 0.0f;
  if (++xiaBiao >= static_cast<int32_t>(sprites.size())) {
    xiaBiao = 0;
    z = 0.0f;
  }
  Show();
  if (xiaBiao == 0) isZhaYan = false;
}
