/*
 * Implements a xoshiro256** generator whose four state words Seed fills through SplitMix; both
 * Range overloads take scripted values first and turn to Next when their own queue is empty.
 */
#include "engine/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
  // Scripted values from before do not outlive a reseed.
  ClearScript();
}

void Random::ClearScript() {
  floats_.clear();
  ints_.clear();
}

uint64_t Random::Next() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

float Random::Range(float min, float max) {
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return v;
  }
  // 24 bits give every float step of [0, 1] with both ends reachable.
  constexpr uint32_t kSteps = (1u << 24) - 1;
  const uint32_t k = static_cast<uint32_t>(Next() >> 40) % (kSteps + 1);
  // Returned directly, since min + (max - min) can round to something other than max.
  if (k == kSteps) return max;
  const float u = static_cast<float>(k) / static_cast<float>(kSteps);
  return min + (max - min) * u;
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (!ints_.empty()) {
    int32_t v = ints_.front();
    ints_.pop_front();
    return v;
  }
  // Keeps span at least 1, so the modulo below cannot divide by zero.
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps the draw exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For [5, 15) the span is 10: the six highest raw values are drawn again, and r = 57 gives 5 + 7
  // = 12.
  uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int32_t>(min + static_cast<int64_t>(r % span));
}

}  // namespace engine
