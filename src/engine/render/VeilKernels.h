#pragma once

#include <cstdint>

struct SDL_Surface;

// The inner loops of the darkness veil on the software renderer, four pixels at a time where
// the processor allows; each gives exactly the numbers of the plain loop it replaces.
namespace engine::veil {

/// keep[x] *= 1 - a * k for x in [from, to], where a is the light's smooth fall between the
/// radii at the pixel's distance from the centre: 1 inside `inner`, 0 from `outer` on.
/// `left` is the screen column of keep[0]; dy the row's distance from the centre.
void RingSpan(float* keep, int from, int to, int left, float centreX, float dy, float inner,
              float outer, float k);

/// The veil's opacity bytes of a row: keep * scale, rounded.
void OpacityRow(const float* keep, int n, float scale, uint8_t* out);

/// Blends the colour `rgb` at the opacities `alpha` over n pixels of 32 bits (alpha in the
/// top byte), with the arithmetic of the software renderer's own blend of a picture with
/// per-pixel alpha onto the frame.
void BlendRow(uint32_t* dst, const uint8_t* alpha, int n, uint32_t rgb);

/// Whether BlendRow gives exactly what SDL's blend of an ARGB picture gives on a surface of
/// `format` (asked once per format: SDL picks its blitter by machine and formats).
bool BlendMatchesSdl(uint32_t format);

}  // namespace engine::veil
