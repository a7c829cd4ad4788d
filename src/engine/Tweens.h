#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"

namespace engine {

class Object;
class Sprite;

/// Runs every tween once per frame (after the timed calls, before LateUpdate). Owned by the
/// Runtime: `runtime.GetTweens()`.
class Tweens {
 public:
  /// Starts a tween of your own kind.
  TweenHandle Add(std::shared_ptr<Tween> tween);

  /// World position to `to`.
  TweenHandle Move(Object& target, Vec2 to, float duration);
  /// Local position to `to`.
  TweenHandle MoveLocal(Object& target, Vec2 to, float duration);
  TweenHandle Scale(Object& target, Vec2 to, float duration);
  /// Local rotation to `toDegrees`.
  TweenHandle Rotate(Object& target, float toDegrees, float duration);
  /// Any float (audio volume, fill amounts): set(from .. to). Give it a target with
  /// SetTarget when the setter touches an object.
  TweenHandle Float(float from, float to, float duration, std::function<void(float)> set);
  /// A colour (sprite tint, text colour): set(from .. to), channel by channel.
  TweenHandle ColorTo(Color from, Color to, float duration, std::function<void(Color)> set);
  /// Shakes the local position around where it starts: `vibrato` moves per second, each up
  /// to `strength` per axis, directions within `randomness` degrees of turning back; with
  /// `fadeOut` the moves shrink to nothing. Ends where it started.
  TweenHandle ShakeLocal(Object& target, float duration, Vec2 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
  /// Local position to `to` along `jumps` arcs of `height` (a jump and its bounces).
  TweenHandle JumpLocal(Object& target, Vec2 to, float height, int jumps, float duration);
  /// The same in world position.
  TweenHandle Jump(Object& target, Vec2 to, float height, int jumps, float duration);
  /// A sprite's facing yaw to `toDegrees`.
  TweenHandle RotateYaw(Sprite& target, float toDegrees, float duration);
  /// A sprite's colour to `to`; Fade changes only its alpha.
  TweenHandle SpriteColor(Sprite& target, Color to, float duration);
  TweenHandle Fade(Sprite& target, float toAlpha, float duration);

  /// Does nothing for `seconds`, then completes (for its callback, or inside sequences).
  TweenHandle Delay(float seconds);
  /// An empty sequence; fill it with Append / AppendInterval / AppendCallback.
  TweenHandle Sequence();

  /// Advances every tween; finished ones call their callback, ones with a dead target are
  /// dropped silently.
  void Update(float dt, float unscaledDt);
  /// Kills the tweens that animate `target`; returns how many.
  int KillTarget(const Object* target, bool complete = false);
  void KillAll();
  /// Running tweens (not counting parts of sequences).
  size_t Count() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
