/*
 * Moves one animation through its life: a step spends the delay, lets the tween capture its start
 * values once, adds the rest of dt to the elapsed time and hands eased progress to Apply until the
 * duration is reached. A sequence shares that opening step but gives its time to its parts in
 * order, feeding what one leaves over to the next. Natural ends and kills both go through Finish,
 * which lets the callback run at most once. Handles hold weak pointers, so a call through one
 * whose tween is gone does nothing.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Tweens.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // Mirrors the first half: t = 0.25 gives 0.0625, and t = 0.75 gives u = -0.5 and 0.9375.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.09, so Apply
      // must accept values above 1.
      const float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

// ---- Tween ----

bool Tween::Targets(const Object* object) const {
  return hasTarget_ && object && target_.Get() == object;
}

bool Tween::TargetsAlive() const {
  return !hasTarget_ || target_.IsAlive();
}

void Tween::Finish(bool callCallback) {
  if (finished_) return;
  // Set before the callback runs, so a Kill from inside it returns at once. The callback is moved
  // to a local first, which keeps it alive while it runs.
  finished_ = true;
  if (callCallback && onComplete_) {
    auto fn = std::move(onComplete_);
    fn();
  }
}

std::optional<bool> Tween::AdvanceStart(float& dt, float& leftover) {
  leftover = 0.0f;
  if (finished_) {
    leftover = dt;
    return true;
  }
  if (!TargetsAlive()) {
    Finish(false);
    return true;
  }
  if (delay_ > 0.0f) {
    if (dt < delay_) {
      delay_ -= dt;
      return false;
    }
    // With a delay of 0.25 and dt of 0.5, the remaining 0.25 is animated in this same step.
    dt -= delay_;
    delay_ = 0.0f;
  }
  return std::nullopt;
}

bool Tween::Advance(float dt, float& leftover) {
  if (auto decided = AdvanceStart(dt, leftover)) return *decided;
  if (!begun_) {
    begun_ = true;
    OnBegin();
  }
  elapsed_ += dt;
  if (elapsed_ >= duration_) {
    // With duration 1, elapsed 0.9 and dt 0.3, the leftover is 0.2. A zero duration also ends
    // here, before the division below.
    leftover = elapsed_ - duration_;
    Apply(1.0f);
    Finish(true);
    return true;
  }
  Apply(ApplyEase(ease_, elapsed_ / duration_));
  return false;
}

void Tween::Complete() {
  // A tween killed during its delay has no start values yet, and Apply needs them.
  if (!begun_) {
    begun_ = true;
    OnBegin();
  }
  Apply(1.0f);
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  // Apply may dereference the target, so a dead one ends the tween silently even when completion
  // was asked for.
  if (complete && TargetsAlive()) {
    Complete();
    Finish(true);
  } else {
    Finish(false);
  }
}

// ---- SequenceTween ----

void SequenceTween::AppendPart(std::shared_ptr<Tween> part) {
  if (!part || part.get() == this) return;
  // Makes the manager skip the part and drop it at its next Update; the sequence then keeps it
  // alive.
  part->nested_ = true;
  duration_ += part->delay_ + part->duration_;
  parts_.push_back(std::move(part));
}

bool SequenceTween::Targets(const Object* object) const {
  if (Tween::Targets(object)) return true;
  return std::any_of(parts_.begin(), parts_.end(),
                     [&](const std::shared_ptr<Tween>& p) { return p->Targets(object); });
}

bool SequenceTween::TargetsAlive() const {
  if (!Tween::TargetsAlive()) return false;
  // Parts already played count too, since they stay in the list.
  return std::all_of(parts_.begin(), parts_.end(),
                     [](const std::shared_ptr<Tween>& p) { return p->TargetsAlive(); });
}

bool SequenceTween::Advance(float dt, float& leftover) {
  if (auto decided = AdvanceStart(dt, leftover)) return *decided;
  begun_ = true;
  while (current_ < parts_.size()) {
    // Hold the part: its callback may kill the sequence.
    std::shared_ptr<Tween> part = parts_[current_];
    float rest = 0.0f;
    if (!part->Advance(dt, rest)) return false;
    ++current_;
    dt = rest;
    // A part's callback may have killed the sequence, and the loop must not advance further parts
    // after that.
    if (finished_) return true;
  }
  leftover = dt;
  Finish(true);
  return true;
}

void SequenceTween::Complete() {
  // Kill ignores finished parts; the others jump to their ends in order and fire their callbacks.
  for (; current_ < parts_.size(); ++current_) parts_[current_]->Kill(true);
}

// ---- TweenHandle ----

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = tween_.lock()) t->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto t = tween_.lock()) t->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto t = tween_.lock()) t->SetOnComplete(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::SetTarget(Ref<Object> target) {
  if (auto t = tween_.lock()) t->SetTarget(std::move(target));
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto t = tween_.lock()) t->SetUnscaled(unscaled);
  return *this;
}

TweenHandle& TweenHandle::Append(const TweenHandle& part) {
  // The cast gives null for a tween that is not a sequence, and the call then changes nothing.
  auto seq = std::dynamic_pointer_cast<SequenceTween>(tween_.lock());
  auto p = part.tween_.lock();
  if (seq && p && p->IsActive()) seq->AppendPart(std::move(p));
  return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
  if (auto seq = std::dynamic_pointer_cast<SequenceTween>(tween_.lock())) {
    seq->AppendPart(MakeDelayTween(seconds));
  }
  return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> fn) {
  if (auto seq = std::dynamic_pointer_cast<SequenceTween>(tween_.lock())) {
    // A zero-length wait ends in the step that reaches it and passes all of its dt on, so the call
    // costs no time.
    auto call = MakeDelayTween(0.0f);
    call->SetOnComplete(std::move(fn));
    seq->AppendPart(std::move(call));
  }
  return *this;
}

bool TweenHandle::IsActive() const {
  auto t = tween_.lock();
  return t && t->IsActive();
}

void TweenHandle::Kill(bool complete) {
  if (auto t = tween_.lock()) t->Kill(complete);
}

}  // namespace engine
