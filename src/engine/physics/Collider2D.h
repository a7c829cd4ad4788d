#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {

class Rigidbody2D;

/// A collider: solid, or a trigger that only reports overlaps. It belongs to the nearest
/// enabled Rigidbody2D on its object or an ancestor and moves with it; without one it follows
/// its object's position (or never moves when static: walls). Sizes are world units and do
/// not scale with the object. Changes take effect in the next physics step.
class Collider2D : public Behaviour {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Static colliders (obstacles) never move once placed.
  bool IsStatic() const { return isStatic_; }
  void SetStatic(bool isStatic);
  /// Offset of the shape from the object's position.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  friend class Physics2D;
  /// Asks the physics to build the shapes again (after a change of size).
  void Reshape();

 private:
  bool isTrigger_ = false;
  bool isStatic_ = false;
  Vec2 offset_;
};

/// A circle of `Radius` world units, settable at run time.
class CircleCollider2D : public Collider2D {
  friend class Physics2D;

 public:
  explicit CircleCollider2D(float radius = 10.0f, bool trigger = false) : radius_(radius) {
    SetTrigger(trigger);
  }
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_;
};

/// One or more axis-aligned boxes on one collider (a wall, or an obstacle layer's cells).
class BoxCollider2D : public Collider2D {
 public:
  struct Box {
    Vec2 center;  ///< relative to the collider's position
    Vec2 size;
  };
  BoxCollider2D() = default;
  BoxCollider2D(Vec2 center, Vec2 size) { boxes_.push_back({center, size}); }
  const std::vector<Box>& Boxes() const { return boxes_; }
  void AddBox(Vec2 center, Vec2 size);
  void ClearBoxes();

 private:
  std::vector<Box> boxes_;
};

}  // namespace engine
