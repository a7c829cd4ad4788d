#pragma once

#include <cstdint>
#include <deque>

namespace engine {

/// The game's one source of random numbers. Float draws are uniform over the closed
/// interval [min, max]; integer draws over the half-open interval [min, max).
/// Tests can script the next results of either kind; scripted values are returned as they
/// stand, before the generator is asked again.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  /// The shared source the game draws from (reset with Seed between runs and tests).
  static Random& Shared();

  void Seed(uint64_t seed);

  /// Uniform in [min, max]; both ends can come out. min > max swaps nothing: the result is
  /// min + (max - min) * u, which then lies in [max, min].
  float Range(float min, float max);

  /// Uniform in [min, max); returns min when max <= min.
  int32_t Range(int32_t min, int32_t max);

  /// An event of chance p happens when a float roll in [0, 1] is at most p.
  bool Chance(float p) { return Range(0.0f, 1.0f) <= p; }

  void ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
  void ScriptInts(std::initializer_list<int32_t> values) { ints_.insert(ints_.end(), values); }
  void ClearScript();
  bool HasScript() const { return !floats_.empty() || !ints_.empty(); }

  /// Raw 64-bit output of the generator (xoshiro256**).
  uint64_t Next();

 private:
  uint64_t state_[4]{};
  std::deque<float> floats_;
  std::deque<int32_t> ints_;
};

}  // namespace engine
