/*
 * Creates the basic tweens and drives the running ones. The factory methods wrap a tween kind in a
 * shared pointer and pass it to Add, which stores it and returns a weak handle for configuring it.
 * Update then advances the stored tweens and afterwards removes those that ended or were taken
 * over by a sequence. Callbacks may start or kill tweens while a pass is running, so Update and
 * the kill methods walk a separate list that shares ownership.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {
namespace {

// Has nothing to animate; the base class does the timing and calls the callback.
class DelayTween : public Tween {
 public:
  explicit DelayTween(float seconds) : Tween(seconds) {}

 protected:
  void Apply(float) override {}
};

// Position, scale or rotation of an object, captured when the tween begins.
class ObjectTween : public Tween {
 public:
  enum class Kind { Move, MoveLocal, Scale };
  ObjectTween(Object& target, Kind kind, Vec2 to, float duration)
      : Tween(duration), kind_(kind), to_(to) {
    SetTarget(Ref<Object>(target));
  }

 protected:
  // Reads the start after the delay, so the object may still be moved by other code until then
  // without a jump when the tween begins.
  void OnBegin() override {
    Object* o = target_.Get();
    switch (kind_) {
      case Kind::Move:
        from_ = o->Position();
        break;
      case Kind::MoveLocal:
        from_ = o->LocalPosition();
        break;
      case Kind::Scale:
        from_ = o->LocalScale();
        break;
    }
  }
  void Apply(float eased) override {
    Object* o = target_.Get();
    const Vec2 v = Vec2::Lerp(from_, to_, eased);
    switch (kind_) {
      case Kind::Move:
        o->SetPosition(v);
        break;
      case Kind::MoveLocal:
        o->SetLocalPosition(v);
        break;
      case Kind::Scale:
        o->SetLocalScale(v);
        break;
    }
  }

 private:
  Kind kind_;
  Vec2 from_;
  Vec2 to_;
};

class RotateTween : public Tween {
 public:
  RotateTween(Object& target, float to, float duration) : Tween(duration), to_(to) {
    SetTarget(Ref<Object>(target));
  }

 protected:
  void OnBegin() override { from_ = target_.Get()->LocalRotation(); }
  void Apply(float eased) override {
    // Uses the plain difference in degrees: a start of 350 and a goal of 10 turn back through 180,
    // not forward by 20.
    target_.Get()->SetLocalRotation(from_ + (to_ - from_) * eased);
  }

 private:
  float from_ = 0.0f;
  float to_;
};

// Takes its start value from the caller, so it needs no OnBegin. It has no target of its own, so
// whatever the setter captures must outlive the tween unless SetTarget ties the two together.
class FloatTween : public Tween {
 public:
  FloatTween(float from, float to, float duration, std::function<void(float)> set)
      : Tween(duration), from_(from), to_(to), set_(std::move(set)) {}

 protected:
  void Apply(float eased) override {
    // Calling an empty std::function would throw, so a missing setter just lets the time run.
    if (set_) set_(from_ + (to_ - from_) * eased);
  }

 private:
  float from_;
  float to_;
  std::function<void(float)> set_;
};

class ColorTween : public Tween {
 public:
  ColorTween(Color from, Color to, float duration, std::function<void(Color)> set)
      : Tween(duration), from_(from), to_(to), set_(std::move(set)) {}

 protected:
  void Apply(float eased) override {
    if (set_) set_(Color::Lerp(from_, to_, eased));
  }

 private:
  Color from_;
  Color to_;
  std::function<void(Color)> set_;
};

}  // namespace

// Returns the tween without registering it, so a sequence can own it as a part; Delay adds it to
// the manager itself.
std::shared_ptr<Tween> MakeDelayTween(float seconds) {
  return std::make_shared<DelayTween>(seconds);
}

TweenHandle Tweens::Add(std::shared_ptr<Tween> tween) {
  // Built before the pointer is moved into the list. A null tween is not stored and gives an
  // inactive handle.
  TweenHandle handle(tween);
  if (tween) tweens_.push_back(std::move(tween));
  return handle;
}

TweenHandle Tweens::Move(Object& target, Vec2 to, float duration) {
  return Add(std::make_shared<ObjectTween>(target, ObjectTween::Kind::Move, to, duration));
}

TweenHandle Tweens::MoveLocal(Object& target, Vec2 to, float duration) {
  return Add(std::make_shared<ObjectTween>(target, ObjectTween::Kind::MoveLocal, to, duration));
}

TweenHandle Tweens::Scale(Object& target, Vec2 to, float duration) {
  return Add(std::make_shared<ObjectTween>(target, ObjectTween::Kind::Scale, to, duration));
}

TweenHandle Tweens::Rotate(Object& target, float toDegrees, float duration) {
  return Add(std::make_shared<RotateTween>(target, toDegrees, duration));
}

TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
  return Add(std::make_shared<FloatTween>(from, to, duration, std::move(set)));
}

TweenHandle Tweens::ColorTo(Color from, Color to, float duration, std::function<void(Color)> set) {
  return Add(std::make_shared<ColorTween>(from, to, duration, std::move(set)));
}

TweenHandle Tweens::Delay(float seconds) {
  return Add(MakeDelayTween(seconds));
}

// An empty sequence without a delay finishes at the next Update, so append its parts before then.
TweenHandle Tweens::Sequence() {
  return Add(std::make_shared<SequenceTween>());
}

void Tweens::Update(float dt, float unscaledDt) {
  // Tweens started by a callback begin next frame.
  const std::vector<std::shared_ptr<Tween>> list = tweens_;
  for (const auto& t : list) {
    // Checked at each tween's turn, because an earlier callback in this pass may have killed it or
    // appended it to a sequence.
    if (t->nested_ || t->finished_) continue;
    float leftover = 0.0f;
    t->Advance(t->unscaled_ ? unscaledDt : dt, leftover);
  }
  // Erasing waits until the pass is over; a nested part lives on through its sequence's pointer.
  std::erase_if(tweens_,
                [](const std::shared_ptr<Tween>& t) { return t->nested_ || t->finished_; });
}

// A sequence counts as one kill even if several of its parts match, and a null target matches
// nothing. Killed tweens stay in the list until the next Update removes them.
int Tweens::KillTarget(const Object* target, bool complete) {
  int killed = 0;
  const std::vector<std::shared_ptr<Tween>> list = tweens_;
  for (const auto& t : list) {
    if (t->nested_ || t->finished_ || !t->Targets(target)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

void Tweens::KillAll() {
  // Takes the list out first, leaving the manager empty before the kills; no completion callbacks
  // run.
  const std::vector<std::shared_ptr<Tween>> list = std::move(tweens_);
  tweens_.clear();
  for (const auto& t : list) t->Kill(false);
}

size_t Tweens::Count() const {
  // Ended and nested tweens can linger until the next Update, so the list's size would be too
  // high.
  return static_cast<size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->nested_ && !t->finished_; }));
}

}  // namespace engine
