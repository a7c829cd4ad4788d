/*
 * Defines fixed colours as inline constants, so every source that includes the header shares one
 * definition. Single materials are plain values, while choices such as cloth or hair are arrays
 * picked by index. Quality colours go through a function that keeps the index in range.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Painter.h"

// Shared colours of the procedural art, so every family looks like one game.
namespace art::palette {

using engine::MakeRgba;
using engine::Rgba;

inline constexpr Rgba kInk = MakeRgba(28, 22, 38);  // outline of icons
inline constexpr Rgba kIron = MakeRgba(158, 166, 180);
inline constexpr Rgba kSteel = MakeRgba(196, 206, 222);
inline constexpr Rgba kGold = MakeRgba(232, 184, 64);
inline constexpr Rgba kBronze = MakeRgba(186, 116, 58);
inline constexpr Rgba kWood = MakeRgba(150, 98, 56);
inline constexpr Rgba kLeather = MakeRgba(120, 76, 48);
// Six entries, and nothing here checks an index: a caller must keep it below the length, for
// example by taking a seed modulo the array size. The three arrays below need the same care.
inline constexpr Rgba kCloth[] = {MakeRgba(70, 110, 196), MakeRgba(186, 62, 66),
                                  MakeRgba(78, 150, 86),  MakeRgba(132, 82, 176),
                                  MakeRgba(56, 150, 156), MakeRgba(150, 104, 62)};
inline constexpr Rgba kSkin[] = {MakeRgba(246, 206, 166), MakeRgba(228, 176, 132),
                                 MakeRgba(196, 136, 96), MakeRgba(142, 94, 64)};
inline constexpr Rgba kHair[] = {MakeRgba(112, 70, 42), MakeRgba(54, 42, 56),
                                 MakeRgba(232, 192, 94), MakeRgba(192, 82, 44)};
inline constexpr Rgba kGems[] = {MakeRgba(230, 60, 80),  MakeRgba(70, 140, 250),
                                 MakeRgba(70, 210, 110), MakeRgba(190, 90, 240),
                                 MakeRgba(250, 200, 60), MakeRgba(90, 230, 230)};

/// Colour of a quality tier (0 low .. 8 the rarest).
inline Rgba Tier(int tier) {
  static constexpr Rgba kTiers[] = {
      MakeRgba(128, 118, 106), MakeRgba(210, 210, 210), MakeRgba(236, 236, 244),
      MakeRgba(172, 176, 196), MakeRgba(96, 136, 255),  MakeRgba(255, 228, 84),
      MakeRgba(255, 150, 44),  MakeRgba(70, 222, 90),   MakeRgba(214, 168, 80)};
  // Clamped at both ends to the nine entries, so -1 gives the dull colour of tier 0 and 12 gives
  // the colour of tier 8.
  return kTiers[tier < 0 ? 0 : (tier > 8 ? 8 : tier)];
}

}  // namespace art::palette
