#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

/// Maps linear progress t in [0, 1] through the easing curve (0 -> 0, 1 -> 1).
float ApplyEase(Ease ease, float t);

/// One animation over time. Subclass it for a new kind: OnBegin captures the start values
/// when the tween starts (after its delay) and Apply sets the eased value. A tween with a
/// target is killed, without its completion callback, as soon as the target is destroyed.
class Tween {
 public:
  virtual ~Tween() = default;

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds) { delay_ = seconds; }
  void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
  /// Ties the tween to an object: it dies with it (an absent Ref ends it at the next update).
  void SetTarget(Ref<Object> target) {
    target_ = std::move(target);
    hasTarget_ = true;
  }
  /// Run on unscaled time (UI animations during a pause).
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  bool Unscaled() const { return unscaled_; }
  float Duration() const { return duration_; }
  /// Not finished and not killed.
  bool IsActive() const { return !finished_; }
  /// Is `object` the target (or, for a sequence, a target of a part)?
  virtual bool Targets(const Object* object) const;
  /// False once any target is gone.
  virtual bool TargetsAlive() const;

  /// Advances by dt. Returns true when the tween has finished; `leftover` then holds the
  /// part of dt not used (sequences pass it on).
  virtual bool Advance(float dt, float& leftover);
  /// Ends the tween: jump to the end value and call the callback when `complete`.
  void Kill(bool complete = false);

 protected:
  explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
  virtual void OnBegin() {}
  virtual void Apply(float eased) = 0;
  /// Jumps to the end value (Kill with complete).
  virtual void Complete();
  void Finish(bool callCallback);
  /// The start of every Advance: a finished tween passes dt on, a tween whose target is gone
  /// finishes, and the delay takes its share of dt. Returns the step's result when it is
  /// decided here; otherwise dt is what is left to animate.
  std::optional<bool> AdvanceStart(float& dt, float& leftover);

  bool finished_ = false;
  bool begun_ = false;
  bool nested_ = false;  // driven by a sequence, not by the manager
  float delay_ = 0.0f;
  float elapsed_ = 0.0f;
  float duration_;
  Ease ease_ = Ease::Linear;
  bool unscaled_ = false;
  Ref<Object> target_;
  bool hasTarget_ = false;
  std::function<void()> onComplete_;

 private:
  friend class Tweens;
  friend class SequenceTween;
};

/// Plays its parts one after another; killed as a whole when a part's target goes.
class SequenceTween : public Tween {
 public:
  SequenceTween() : Tween(0.0f) {}
  void AppendPart(std::shared_ptr<Tween> part);
  bool Targets(const Object* object) const override;
  bool TargetsAlive() const override;
  bool Advance(float dt, float& leftover) override;

 protected:
  void Apply(float) override {}
  void Complete() override;

 private:
  std::vector<std::shared_ptr<Tween>> parts_;
  size_t current_ = 0;
};

/// A tween that only waits (intervals, callbacks in sequences).
std::shared_ptr<Tween> MakeDelayTween(float seconds);

/// A weak handle to a tween for configuring it (calls chain) and killing it later. Safe to
/// keep: it goes inactive when the tween ends.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(tween) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& SetTarget(Ref<Object> target);
  TweenHandle& SetUnscaled(bool unscaled = true);
  /// Sequences only: appends another tween (it stops running on its own), a pause, or a call.
  TweenHandle& Append(const TweenHandle& part);
  TweenHandle& AppendInterval(float seconds);
  TweenHandle& AppendCallback(std::function<void()> fn);

  bool IsActive() const;
  void Kill(bool complete = false);
  std::shared_ptr<Tween> Get() const { return tween_.lock(); }

 private:
  friend class Tweens;
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
