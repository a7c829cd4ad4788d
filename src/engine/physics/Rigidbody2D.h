#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {

/// A physics body moved to positions: MovePosition asks for a position that the body reaches
/// in the next physics step unless a solid collider is in the way; it then stops at the wall
/// and slides along it. Bodies do not keep momentum between steps (a top-down world). Setting
/// the object's position directly teleports the body.
class Rigidbody2D : public Behaviour {
 public:
  /// The body's position now (its object's world position).
  Vec2 Position() const;
  /// Moves toward `target` during the next physics step; the last call before a step wins.
  void MovePosition(Vec2 target);
  bool HasPendingMove() const { return hasMove_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  Vec2 moveTarget_;
  bool hasMove_ = false;
};

}  // namespace engine
