/*
 * Adds the body to its runtime's physics world while it is enabled and holds one pending move
 * request for it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Object.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Vec2 Rigidbody2D::Position() const {
  return GetObject().Position();
}

void Rigidbody2D::MovePosition(Vec2 target) {
  moveTarget_ = target;
  hasMove_ = true;
}

void Rigidbody2D::OnEnable() {
  // Drops a request left from before the body was disabled.
  hasMove_ = false;
  Physics2D::Of(GetRuntime()).AddBody(this);
}

void Rigidbody2D::OnDisable() {
  Physics2D::Of(GetRuntime()).RemoveBody(this);
}

void Rigidbody2D::OnDestroy() {
  if (auto* physics = GetRuntime().FindService<Physics2D>()) physics->RemoveBody(this);
}

}  // namespace engine
