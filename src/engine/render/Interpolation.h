#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/Vec2.h"

namespace engine {

/// Marks an object that moves in fixed steps (creatures, the pet, missiles): its sprites are
/// drawn between its last two step positions, so motion looks smooth at any refresh rate.
/// Moves made outside the steps (teleports, tweens) are drawn as they are.
class Interpolated : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Where to draw the object at `alpha` (0 = the previous step, 1 = the last one).
  Vec2 RenderPosition(float alpha) const;

 private:
  friend class Interpolation;
  Vec2 previous_;
  Vec2 current_;
};

/// The runtime's record of step positions and of how far the clock is into the next step.
class Interpolation : public RuntimeService {
 public:
  explicit Interpolation(Runtime& runtime);
  ~Interpolation() override;
  /// Fraction of a fixed step elapsed since the last one, in [0, 1].
  float Alpha() const;

 private:
  friend class Interpolated;
  void Add(Interpolated* o);
  void Remove(Interpolated* o);
  void AfterStep();

  Runtime& runtime_;
  std::vector<Interpolated*> tracked_;
  double accumulator_ = 0.0;
  int hooks_[3] = {0, 0, 0};
};

}  // namespace engine
