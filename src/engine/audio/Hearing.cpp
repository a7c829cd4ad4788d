/*
 * Converts a screen position into a balance and a gain, then a balance into two channel levels.
 * Both steps are pure arithmetic and keep no state.
 */
#include "engine/audio/Hearing.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

Hearing HearingFromScreen(Vec2 screen, int w, int h) {
  Hearing out;
  if (w <= 0 || h <= 0) return out;
  const float halfW = 0.5f * static_cast<float>(w);
  // In a view 800 wide, x = 600 gives (600 - 400) / 400 * 0.8 = 0.4.
  out.pan = std::clamp((screen.x - halfW) / halfW, -1.0f, 1.0f) * 0.8f;
  // How far outside the view, in view sizes.
  const float outX =
      std::max({0.0f, -screen.x, screen.x - static_cast<float>(w)}) / static_cast<float>(w);
  const float outY =
      std::max({0.0f, -screen.y, screen.y - static_cast<float>(h)}) / static_cast<float>(h);
  const float beyond = std::min(1.0f, std::max(outX, outY));
  out.gain = 1.0f - beyond * (2.0f / 3.0f);
  return out;
}

void PanLevels(float pan, int& left, int& right) {
  const float p = std::clamp(pan, -1.0f, 1.0f);
  const float angle = (p + 1.0f) * 0.25f * 3.14159265f;  // 0 .. pi/2
  const float root2 = 1.41421356f;
  // At the centre both products are 1, hence 255. Off centre the nearer side would exceed 1 and is
  // capped: pan 0.8 gives about 56 and 255.
  left = static_cast<int>(std::lround(std::min(1.0f, std::cos(angle) * root2) * 255.0f));
  right = static_cast<int>(std::lround(std::min(1.0f, std::sin(angle) * root2) * 255.0f));
}

}  // namespace engine::audio
