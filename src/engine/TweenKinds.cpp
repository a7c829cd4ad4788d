// The tween kinds creatures and world objects use: shakes, jumps, facing turns, sprite fades.
#include <cmath>
#include <vector>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Shakes draw from their own generator so they never eat the game's (scripted) draws.
Random& ShakeRandom() {
  // Created on first use and shared by all shakes; the fixed seed gives the same series of draws
  // in each run.
  static Random random(0x5eed5eedULL);
  return random;
}

// Plans its offsets when it begins, then walks through them by eased progress, adding each to the
// position captured at the start.
class ShakeTween : public Tween {
 public:
  ShakeTween(Object& target, float duration, Vec2 strength, int vibrato, float randomness,
             bool fadeOut)
      : Tween(duration),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        fadeOut_(fadeOut) {
    SetTarget(Ref<Object>(target));
  }

 protected:
  void OnBegin() override {
    origin_ = target_.Get()->LocalPosition();
    // A vibrato of 10 over 0.5 seconds gives 5 moves. The minimum of 1, with the extra zero entry
    // below, keeps at least two entries, so the size() - 2 in Apply cannot wrap around.
    const int moves = std::max(1, static_cast<int>(std::lround(vibrato_ * duration_)));
    Random& r = ShakeRandom();
    float angle = r.Range(0.0f, 360.0f);
    points_.clear();
    for (int i = 0; i < moves; ++i) {
      // With 5 moves, fading scales them by 1, 0.8, 0.6, 0.4 and 0.2.
      const float scale = fadeOut_ ? 1.0f - static_cast<float>(i) / moves : 1.0f;
      const float rad = angle * kPi / 180.0f;
      points_.push_back({std::cos(rad) * strength_.x * scale, std::sin(rad) * strength_.y * scale});
      // Turn roughly back, within the randomness.
      angle += 180.0f + r.Range(-randomness_, randomness_);
    }
    points_.push_back(Vec2{});
  }
  void Apply(float eased) override {
    // With 6 entries and eased 0.5, pos is 2.5, so i is 2 and the offset lies halfway between
    // entries 1 and 2. Move 0 starts from no offset.
    const float pos = eased * static_cast<float>(points_.size() - 1);
    const size_t i = std::min(static_cast<size_t>(pos), points_.size() - 2);
    const float f = pos - static_cast<float>(i);
    const Vec2 from = i == 0 ? Vec2{} : points_[i - 1];
    const Vec2 to = points_[i];
    Vec2 offset = Vec2::Lerp(from, to, f);
    // Lands exactly on the origin, whatever the last offset was.
    if (eased >= 1.0f) offset = Vec2{};
    target_.Get()->SetLocalPosition(origin_ + offset);
  }

 private:
  Vec2 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec2 origin_;
  std::vector<Vec2> points_;
};

// Travels a straight line from start to goal and adds a sine arc to y, in local or world space as
// chosen at creation.
class JumpTween : public Tween {
 public:
  JumpTween(Object& target, Vec2 to, float height, int jumps, float duration, bool local)
      : Tween(duration), to_(to), height_(height), jumps_(std::max(1, jumps)), local_(local) {
    SetTarget(Ref<Object>(target));
  }

 protected:
  void OnBegin() override {
    Object* o = target_.Get();
    from_ = local_ ? o->LocalPosition() : o->Position();
  }
  void Apply(float eased) override {
    Vec2 p = Vec2::Lerp(from_, to_, eased);
    // The absolute value turns each half wave into an upward arc: with 2 jumps, the height peaks
    // at eased 0.25 and 0.75 and touches the line at 0.5.
    p.y += height_ * std::fabs(std::sin(kPi * static_cast<float>(jumps_) * eased));
    // The sine of a multiple of kPi is not exactly zero in floats, so the end point is set
    // directly.
    if (eased >= 1.0f) p = to_;
    Object* o = target_.Get();
    if (local_) {
      o->SetLocalPosition(p);
    } else {
      o->SetPosition(p);
    }
  }

 private:
  Vec2 from_;
  Vec2 to_;
  float height_;
  int jumps_;
  bool local_;
};

// Holds the sprite by raw pointer, so each use first asks the sprite's life token. The target Ref
// covers the object, not the sprite itself.
class YawTween : public Tween {
 public:
  YawTween(Sprite& sprite, float to, float duration) : Tween(duration), sprite_(&sprite), to_(to) {
    SetTarget(Ref<Object>(sprite.GetObject()));
    alive_ = sprite.Token();
  }

 protected:
  bool SpriteAlive() const { return alive_ && alive_->alive; }
  void OnBegin() override { from_ = SpriteAlive() ? sprite_->Yaw() : to_; }
  void Apply(float eased) override {
    // Interpolates the plain numbers without taking the shorter way round: from 350 to 10, the
    // halfway value is 180.
    if (SpriteAlive()) sprite_->SetYaw(from_ + (to_ - from_) * eased);
  }

 private:
  Sprite* sprite_;
  std::shared_ptr<const LifeToken> alive_;
  float from_ = 0.0f;
  float to_;
};

// Blends a sprite's colour with the same life token guard; in alpha-only mode the goal's other
// channels come from the sprite.
class SpriteColorTween : public Tween {
 public:
  SpriteColorTween(Sprite& sprite, Color to, bool alphaOnly, float duration)
      : Tween(duration), sprite_(&sprite), to_(to), alphaOnly_(alphaOnly) {
    SetTarget(Ref<Object>(sprite.GetObject()));
    alive_ = sprite.Token();
  }

 protected:
  bool SpriteAlive() const { return alive_ && alive_->alive; }
  void OnBegin() override {
    if (!SpriteAlive()) return;
    from_ = sprite_->GetColor();
    // Done at the start rather than in the constructor, so a tint changed during the delay is kept
    // and only alpha moves.
    if (alphaOnly_) to_ = from_.WithAlpha(to_.a);
  }
  void Apply(float eased) override {
    if (SpriteAlive()) sprite_->SetColor(Color::Lerp(from_, to_, eased));
  }

 private:
  Sprite* sprite_;
  std::shared_ptr<const LifeToken> alive_;
  Color from_;
  Color to_;
  bool alphaOnly_;
};

}  // namespace

TweenHandle Tweens::ShakeLocal(Object& target, float duration, Vec2 strength, int vibrato,
                               float randomness, bool fadeOut) {
  return Add(
      std::make_shared<ShakeTween>(target, duration, strength, vibrato, randomness, fadeOut));
}

// The last argument picks the space: true reads and writes the local position, false the world
// position.
TweenHandle Tweens::JumpLocal(Object& target, Vec2 to, float height, int jumps, float duration) {
  return Add(std::make_shared<JumpTween>(target, to, height, jumps, duration, true));
}

TweenHandle Tweens::Jump(Object& target, Vec2 to, float height, int jumps, float duration) {
  return Add(std::make_shared<JumpTween>(target, to, height, jumps, duration, false));
}

TweenHandle Tweens::RotateYaw(Sprite& target, float toDegrees, float duration) {
  return Add(std::make_shared<YawTween>(target, toDegrees, duration));
}

TweenHandle Tweens::SpriteColor(Sprite& target, Color to, float duration) {
  return Add(std::make_shared<SpriteColorTween>(target, to, false, duration));
}

TweenHandle Tweens::Fade(Sprite& target, float toAlpha, float duration) {
  // The white here is a placeholder: OnBegin replaces it with the sprite's own colour and keeps
  // just toAlpha.
  return Add(std::make_shared<SpriteColorTween>(target, Color(1, 1, 1, toAlpha), true, duration));
}

}  // namespace engine
