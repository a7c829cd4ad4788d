#pragma once

#include "engine/Vec2.h"

namespace engine::audio {

/// How a sound at some place reaches the player's ears: left-right balance and loudness.
struct Hearing {
  float pan = 0.0f;   ///< -1 full left, 0 centre, 1 full right
  float gain = 1.0f;  ///< 0..1
};

/// A sound at pixel `screen` of a w x h view: panned by how far it is from the middle
/// (never quite to one ear), full loudness on screen, fading to a third over one screen
/// beyond the edge.
Hearing HearingFromScreen(Vec2 screen, int w, int h);

/// The left and right channel levels (0..255, 255 at the centre) of a pan, keeping the
/// loudness even as a sound moves across.
void PanLevels(float pan, int& left, int& right);

}  // namespace engine::audio
