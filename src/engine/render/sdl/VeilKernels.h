#pragma once

#include <cstdint>

struct SDL_Surface;

// The inner loops of the darkness veil on the software renderer, four or eight pixels at a
// time where the processor allows; each gives exactly the numbers of the plain loop it
// replaces, whatever the width.
namespace engine::veil {

/// How wide the loops run: the plain loop, four pixels (SSE2), eight pixels (AVX2).
enum class Level { Scalar, Sse2, Avx2 };
/// The widest level this processor runs (asked once).
Level BestLevel();
/// Whether this processor runs `level`.
bool Runs(Level level);

/// keep[x] *= 1 - a * k for x in [from, to], where a is the light's smooth fall between the
/// radii at the pixel's distance from the centre: 1 inside `inner`, 0 from `outer` on.
/// `left` is the screen column of keep[0]; dy the row's distance from the centre.
void RingSpan(float* keep, int from, int to, int left, float centreX, float dy, float inner,
              float outer, float k, Level level = BestLevel());

/// The veil's opacity bytes of a row: keep * scale, rounded.
void OpacityRow(const float* keep, int n, float scale, uint8_t* out, Level level = BestLevel());

/// Blends the colour `rgb` at the opacities `alpha` over n pixels of 32 bits (alpha in the
/// top byte), with the arithmetic of the software renderer's own blend of a picture with
/// per-pixel alpha onto the frame.
void BlendRow(uint32_t* dst, const uint8_t* alpha, int n, uint32_t rgb, Level level = BestLevel());

/// BlendRow with the one opacity `alpha` for every pixel: where no light reaches.
void BlendConstRow(uint32_t* dst, int n, uint8_t alpha, uint32_t rgb, Level level = BestLevel());

/// The renderer's blended fill of the colour `argb` (opacity in the top byte) over n pixels:
/// the darkness outside every light, whose arithmetic differs from the picture's blend.
void FillRow(uint32_t* dst, int n, uint32_t argb, Level level = BestLevel());

/// Whether BlendRow gives exactly what SDL's blend of an ARGB picture gives on a surface of
/// `format` (asked once per format: SDL picks its blitter by machine and formats).
bool BlendMatchesSdl(uint32_t format);

/// Whether FillRow gives exactly what the software renderer's blended fill gives on a surface
/// of `format`, for every opacity (asked once per format).
bool FillMatchesSdl(uint32_t format);

/// Both: the whole veil can be drawn straight onto a frame of `format`.
bool FrameMatchesSdl(uint32_t format);

}  // namespace engine::veil
