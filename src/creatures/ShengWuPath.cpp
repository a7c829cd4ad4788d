// Sprite feedback and path following of ShengWuClass.
#include <cmath>

#include "creatures/PathWay.h"
#include "creatures/ShengWuClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"

namespace {
// Starting and cancelling must use the same name, or the repeating request would keep running.
constexpr const char* kUpdatePath = "UpdatePath";
}

// ---- sprite feedback ------------------------------------------------------------------------

void ShengWuClass::SetSpriteColor(float r, float g, float b, float a) {
  engine::Sprite* s = Sprite.Get();
  if (!s) return;
  s->SetMaterialColor("_Color", {r, g, b, a});
  // Switches the tint on; HuiFuSpriteColor sets it back to 0 when no status colour is left to
  // show.
  s->SetMaterialFloat("_BeAttack", 1.0f);
}

void ShengWuClass::HuiFuSpriteColor() {
  // There is one tint for all statuses, and poison wins: a creature both poisoned and frozen is
  // green.
  if (isZhongDu) {
    SetSpriteColor(0, 1, 0, 1);
  } else if (isBingDong) {
    SetSpriteColor(0, 0, 1, 1);
  } else if (engine::Sprite* s = Sprite.Get()) {
    s->SetMaterialFloat("_BeAttack", 0.0f);
  }
}

void ShengWuClass::SpriteShanBai() {
  // The white flash covers a status colour until SpriteHuiFu brings it back.
  SetSpriteColor(1, 1, 1, 1);
  if (engine::Sprite* s = Sprite.Get()) {
    shakeTween.Kill();
    shakeTween = GetRuntime().GetTweens().ShakeLocal(s->GetObject(), 0.1f, {4, 0}, 10, 90, true);
  }
  // Each hit restarts the delay: hits at 0 and 0.1 seconds end the flash at 0.3, not at 0.2.
  CancelInvoke("SpriteHuiFu");
  Invoke(
      "SpriteHuiFu", [this] { SpriteHuiFu(); }, 0.2f);
}

void ShengWuClass::SpriteHuiFu() {
  HuiFuSpriteColor();
  // A shake stopped halfway can leave the sprite off centre.
  if (engine::Sprite* s = Sprite.Get()) s->GetObject().SetLocalPosition({0, 0});
}

void ShengWuClass::SetSpriteFangXiang(float x) {
  engine::Sprite* s = Sprite.Get();
  if (!s || x == 0.0f) return;
  const float yaw = x > 0.0f ? 180.0f : 0.0f;
  // Already there or already turning there: leave it.
  if (facingTween.IsActive() ? facingTarget == yaw : s->Yaw() == yaw) return;
  facingTween.Kill();
  facingTarget = yaw;
  facingTween = GetRuntime().GetTweens().RotateYaw(*s, yaw, 0.1f);
}

// ---- path following -------------------------------------------------------------------------

float ShengWuClass::PathRadius() const {
  // Negative means not set, as in the default of -1; 0 is a valid radius and is used as given.
  if (pathRadius >= 0.0f) return pathRadius;
  if (auto* c = MyCollider.Get()) return c->Radius();
  return 0.0f;
}

void ShengWuClass::InitAIXunLu() {
  muBiaoTF.Reset();
  linShiZuoBiao = {};
  isFanHui = false;
  chuShiZuoBiao = {};
}

void ShengWuClass::AIXunLuStart(engine::Object* target) {
  // A dead creature gets no target, and UpdatePath does nothing without one.
  if (isDead) {
    InitAIXunLu();
    return;
  }
  // FanHui later returns to this point, so each new start moves the place to go back to.
  chuShiZuoBiao = GetObject().Position();
  isFanHui = false;
  muBiaoTF = engine::Ref<engine::Object>(target);
  linShiZuoBiao = {};
  isMove = true;
  // A new path starts unfinished: the flag of the last one must not end this one at once.
  reachedEndOfPath = false;
  // Restarting while already following would otherwise leave two repeating requests.
  CancelInvoke(kUpdatePath);
  InvokeRepeating(
      kUpdatePath, [this] { UpdatePath(); }, 1.0f, 1.0f);
  UpdatePath();
}

void ShengWuClass::AIXunLuOver() {
  isMove = false;
  muBiaoTF.Reset();
  path.reset();
  CancelInvoke(kUpdatePath);
}

void ShengWuClass::FanHui() {
  // Has to come first, because it clears isMove, which the return walk sets again below.
  AIXunLuOver();
  isFanHui = true;
  isMove = true;
  reachedEndOfPath = false;
  HuiZhiLuJiang(chuShiZuoBiao);
}

void ShengWuClass::HuiZhiLuJiang(engine::Vec2 destination) {
  RequestPath(destination);
}

void ShengWuClass::RequestPath(engine::Vec2 destination) {
  engine::PathFinder& finder = engine::PathFinder::Of(GetRuntime());
  if (pathRequest) finder.Cancel(pathRequest);  // only the newest answer matters
  const engine::Vec2 from = rbody ? rbody->Position() : GetObject().Position();
  pathRequest = finder.StartPath(
      from, destination, PathRadius(),
      [this](const engine::PathResult& p) {
        // The request is finished; clearing its number keeps the next RequestPath from cancelling
        // it.
        pathRequest = 0;
        OnPathComplete(p);
      },
      Token());
}

void ShengWuClass::UpdatePath() {
  engine::Object* target = muBiaoTF.Get();
  if (!target) return;
  const engine::Vec2 p = target->Position();
  // Compares squared lengths, so 1e-10 means a distance of 1e-5: a target that stands still causes
  // no new search.
  if ((p - linShiZuoBiao).SqrLength() >= 1e-10f) RequestPath(p);
  linShiZuoBiao = p;
}

void ShengWuClass::OnPathComplete(const engine::PathResult& p) {
  PathWay{path, currentWaypoint, reachedEndOfPath}.TakeAnswer(p);
}

void ShengWuClass::UpdatePathMove(float step) {
  // Measures from the body when there is one, as RequestPath does, so the path and the walk share
  // the same position.
  const engine::Vec2 position = rbody ? rbody->Position() : GetObject().Position();
  // The raw speed: freezing does not slow path movement.
  const auto move = PathWay{path, currentWaypoint, reachedEndOfPath}.Advance(
      position, step * speed * (isFanHui ? 2.0f : 1.0f), nextWaypontDistance);
  // No move was returned, so position and facing stay as they are.
  if (!move) return;
  SetSpriteFangXiang(move->direction.x);
  if (auto* rb = rbody.Get()) {
    rb->MovePosition(move->next);
  } else {
    GetObject().SetPosition(move->next);
  }
}
