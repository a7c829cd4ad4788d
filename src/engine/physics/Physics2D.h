#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/Vec2.h"

namespace engine {

class CircleCollider2D;
class Collider2D;
class Rigidbody2D;

/// What a ray met: the nearest collider on the masked layers, where and how far along.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

/// The 2D physics of one runtime, on Box2D. Works in world units (a creature's attack radius
/// is 30, a leash 500); the conversion to Box2D's metres stays inside.
///
/// Each fixed step (a hook after the FixedUpdates): new and moved bodies are synced from
/// their objects, every Rigidbody2D moves toward the position asked by MovePosition (stopping
/// at solid colliders and sliding along them), the world steps, objects take their bodies'
/// positions, and then the trigger events of the step are delivered: OnTriggerEnter2D /
/// OnTriggerExit2D for pairs that started or stopped overlapping, OnTriggerStay2D for every
/// pair still overlapping (and the Object& versions of the same hooks). Events go to the
/// behaviours on each collider's own object; Stay events only to those that listen for them
/// (Behaviour::ListenForTriggerStay). Only pairs with at least one trigger report.
///
/// Layers that never meet cost nothing: Box2D's pair filter drops them before a contact is
/// made, so give areas a layer that meets only what their filter can accept.
///
/// A collider that is disabled, deactivated or destroyed leaves its pairs at once, inside
/// that call, while both objects still exist, so lists of overlapping things stay true.
class Physics2D : public RuntimeService {
 public:
  /// World units per Box2D metre (Box2D moves a body at most 2 m per step).
  static constexpr float kUnitsPerMetre = 32.0f;

  static Physics2D& Of(Runtime& runtime) { return runtime.Service<Physics2D>(); }
  explicit Physics2D(Runtime& runtime);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The index (0..31) of a named layer, given out on first use; "Default" is 0.
  static int NameToLayer(std::string_view name);
  /// The mask of the named layers.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);

  /// The layers `layer` meets, exactly (bit i for layer i; both ways: every other layer's
  /// mask follows).
  void SetLayerCollisionMask(int layer, uint32_t mask);
  /// Whether colliders of the two layers meet.
  bool LayersMeet(int layerA, int layerB) const;

  /// The nearest collider on a layer of `layerMask` along the ray from `origin` in
  /// `direction` (made unit length) over `length` world units. Triggers are skipped unless
  /// asked for. A zero direction or length meets nothing.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask = ~0u,
                       bool hitTriggers = false);

  /// One physics step of `dt` seconds (the runtime's hook calls it after each fixed step).
  void Step(float dt);

  /// Colliders in the world now, and collider pairs overlapping now (diagnostics, tests).
  size_t ColliderCount() const;
  size_t OverlapCount() const;

 private:
  friend class Collider2D;
  friend class CircleCollider2D;
  friend class Rigidbody2D;
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void RebuildCollider(Collider2D* c);
  void ResizeCollider(CircleCollider2D* c);
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void RefreshFilters();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  Runtime* runtime_;
  int hook_ = 0;
};

}  // namespace engine
