#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"

namespace engine {

// The physics keeps its own records; these only forward. A component that was never live
// is unknown to it, and removing it again does nothing.

void Collider2D::OnEnable() {
  Physics2D::Of(GetRuntime()).AddCollider(this);
}

void Collider2D::OnDisable() {
  Physics2D::Of(GetRuntime()).RemoveCollider(this);
}

void Collider2D::OnDestroy() {
  if (auto* physics = GetRuntime().FindService<Physics2D>()) physics->RemoveCollider(this);
}

void Collider2D::Reshape() {
  if (auto* physics = GetRuntime().FindService<Physics2D>()) physics->RebuildCollider(this);
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (IsAttached()) Reshape();
}

void Collider2D::SetStatic(bool isStatic) {
  if (isStatic_ == isStatic) return;
  isStatic_ = isStatic;
  if (IsAttached()) Reshape();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  if (IsAttached()) Reshape();
}

void CircleCollider2D::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  // Resized in place: what still overlaps stays in, without a leave and a new enter.
  if (!IsAttached()) return;
  if (auto* physics = GetRuntime().FindService<Physics2D>()) physics->ResizeCollider(this);
}

void BoxCollider2D::AddBox(Vec2 center, Vec2 size) {
  boxes_.push_back({center, size});
  if (IsAttached()) Reshape();
}

void BoxCollider2D::ClearBoxes() {
  boxes_.clear();
  if (IsAttached()) Reshape();
}

}  // namespace engine
