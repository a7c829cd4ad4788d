/*
 * Keeps the last two fixed-step positions of each tracked object and a copy of the runtime's step
 * clock. Frame time is added at the frame's start, each step takes its share back and shifts the
 * positions along, and what remains before rendering becomes the blend fraction: half a step left
 * draws an object midway.
 */
#include "engine/render/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Interpolated::OnEnable() {
  // Both ends start equal, so a newly enabled object does not slide in from an old position.
  previous_ = current_ = GetObject().Position();
  GetRuntime().Service<Interpolation>().Add(this);
}

void Interpolated::OnDisable() {
  if (auto* s = GetRuntime().FindService<Interpolation>()) s->Remove(this);
}

Vec2 Interpolated::RenderPosition(float alpha) const {
  const Vec2 now = GetObject().Position();
  // Blending here would drag a teleported object back towards its last step.
  if ((now - current_).SqrLength() > 1e-8f) return now;  // moved outside the steps
  return Vec2::Lerp(previous_, current_, alpha);
}

Interpolation::Interpolation(Runtime& runtime) : runtime_(runtime) {
  // The runtime keeps its accumulator to itself; mirror it from the same inputs.
  hooks_[0] =
      runtime.AddHook(FramePhase::FrameStart, [this] { accumulator_ += runtime_.DeltaTime(); });
  hooks_[1] = runtime.AddHook(FramePhase::AfterFixedStep, [this] { AfterStep(); });
  hooks_[2] = runtime.AddHook(FramePhase::BeforeRender, [this] {
    const double step = Runtime::kFixedStep;
    // Whole steps left over were never run, so only the fraction is kept.
    if (accumulator_ >= step) accumulator_ = std::fmod(accumulator_, step);  // a dropped stall
    if (accumulator_ < 0.0) accumulator_ = 0.0;
  });
}

Interpolation::~Interpolation() {
  for (int id : hooks_) runtime_.RemoveHook(id);
}

float Interpolation::Alpha() const {
  return static_cast<float>(std::clamp(accumulator_ / Runtime::kFixedStep, 0.0, 1.0));
}

void Interpolation::Add(Interpolated* o) {
  if (std::find(tracked_.begin(), tracked_.end(), o) == tracked_.end()) tracked_.push_back(o);
}

void Interpolation::Remove(Interpolated* o) {
  tracked_.erase(std::remove(tracked_.begin(), tracked_.end(), o), tracked_.end());
}

void Interpolation::AfterStep() {
  accumulator_ -= Runtime::kFixedStep;
  for (Interpolated* o : tracked_) {
    o->previous_ = o->current_;
    o->current_ = o->GetObject().Position();
  }
}

}  // namespace engine
