#pragma once

#include <optional>

#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace engine {

/// Sorting layers by convention, drawn in this order. Only the world layer sorts by y, so
/// that in the top-down view whatever stands lower on screen overlaps what stands behind it.
namespace sorting {
inline constexpr int kGround = 0;   ///< tiles
inline constexpr int kDecal = 10;   ///< shadows, glows on the ground, drops
inline constexpr int kWorld = 20;   ///< creatures, props, NPCs (sorted by y)
inline constexpr int kEffect = 30;  ///< hit effects, missiles
inline constexpr int kText = 40;    ///< floating texts and name labels
}  // namespace sorting

/// What an Animator adds on top of the transform while a clip plays; the game's own
/// positions, scales and tweens stay untouched.
struct RenderPose {
  Vec2 offset;
  Vec2 scale = Vec2::One();
  float rotation = 0.0f;  ///< degrees, counter-clockwise
  float alpha = 1.0f;
};

/// Anything else an Animator may pose (a UI rectangle); sprites and texts have their own.
class PoseTarget {
 public:
  virtual ~PoseTarget() = default;
  virtual RenderPose& AnimPose() = 0;
};

/// A Sprite with the drawing details: sorting layer, size and pivot, a horizontal flip and
/// an animation pose. A plain Sprite draws too (world layer, picture size, picture pivot).
/// The tint shader: while "_BeAttack" is 1 the picture is mixed toward "_Color" by
/// TintStrength (a white flash, a blue frost, a green poison).
class SpriteRenderer : public Sprite {
 public:
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  /// Drawn size in world units; unset = the picture's size (one texel per unit).
  std::optional<Vec2> Size() const { return size_; }
  void SetSize(std::optional<Vec2> size) { size_ = size; }
  /// Pivot as a fraction of the picture (0,0 top-left .. 1,1 bottom-right); unset = the
  /// picture's own pivot (feet for creatures, centre for icons).
  std::optional<Vec2> Pivot() const { return pivot_; }
  void SetPivot(std::optional<Vec2> pivot) { pivot_ = pivot; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  float TintStrength() const { return tintStrength_; }
  void SetTintStrength(float k) { tintStrength_ = k < 0 ? 0 : (k > 1 ? 1 : k); }
  /// Draws only `fill` (0..1) of the picture, as a clockwise sweep from the top (a cooldown,
  /// a buff's remaining time); 1 draws it whole.
  float RadialFill() const { return radialFill_; }
  void SetRadialFill(float fill) { radialFill_ = fill < 0 ? 0 : (fill > 1 ? 1 : fill); }
  RenderPose& Pose() { return pose_; }
  const RenderPose& Pose() const { return pose_; }

 private:
  int sortingLayer_ = sorting::kWorld;
  float radialFill_ = 1.0f;
  std::optional<Vec2> size_;
  std::optional<Vec2> pivot_;
  bool flipX_ = false;
  float tintStrength_ = 0.6f;
  RenderPose pose_;
};

/// Sprites under an object with a SortGroup sort by the group's y and then by their order,
/// so a character's layers (head, body, hands) stay together when others walk past.
class SortGroup : public Behaviour {};

}  // namespace engine
