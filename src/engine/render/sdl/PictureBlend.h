#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_PixelFormat;

// Blending a picture of 32-bit pixels (alpha in the top byte) onto the frame's pixels one to
// one, tinted, with exactly the arithmetic of the software renderer's own blits, eight
// channels at a time where the processor allows. Texts are drawn this way: their pictures are
// tinted and faded on every copy, which the renderer does a channel at a time.
namespace engine::blend {

/// The tint of a copy: colour and opacity multipliers, 255 = unchanged.
struct Tint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool None() const { return (r & g & b & a) == 255; }
};

/// One pixel of a plain copy: the renderer's blend of a picture with per-pixel alpha (the
/// alpha lane counts the picture as opaque, weighted by its alpha).
inline uint32_t PlainPixel(uint32_t d, uint32_t s) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t src = s | 0xFF000000u;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (src >> shift) & 255u, dc = (d >> shift) & 255u;
    out |= (((sc * a) >> 8) + ((dc * (255u - a)) >> 8)) << shift;
  }
  return out;
}

/// The lanes the rows below work in: the widest the processor has (AVX2, asked at run time),
/// or narrower ones (the machine that runs the game may lack the widest; tests compare them).
enum class Lanes { Best, Sse2, Scalar };
bool HasAvx2();

/// Blends n source pixels over n frame pixels as the renderer's unscaled blit does: untinted
/// with its per-pixel alpha blend (rounded by shifts), tinted as ScaledRow.
void PictureRow(uint32_t* dst, const uint32_t* src, int n, Tint tint, Lanes lanes = Lanes::Best);

/// Blends n source pixels over n frame pixels as the renderer's scaled blit does, tinted or
/// not: tint, fade, premultiply, then over the frame, each step divided by 255 rounded down.
void ScaledRow(uint32_t* dst, const uint32_t* src, int n, Tint tint, Lanes lanes = Lanes::Best);

/// A picture made ready for ScaledRow with one tint: tinted, faded and premultiplied, as the
/// scaled blit does it to each pixel before the blend.
void Premultiply(uint32_t* px, size_t n, Tint tint);

/// ScaledRow of a premultiplied picture: the frame's pixel weighted by what the picture leaves
/// of it, plus the picture's.
void OverRow(uint32_t* dst, const uint32_t* src, int n, Lanes lanes = Lanes::Best);

/// Whether the n pixels agree in every channel a frame of `format` keeps.
bool SamePixels(const uint32_t* a, const uint32_t* b, size_t n, const SDL_PixelFormat& format);

/// Whether PictureRow gives exactly what SDL's blit of a blended ARGB picture gives on a
/// surface of `format`, tinted and not (asked once per format).
bool MatchesSdl(uint32_t format);

}  // namespace engine::blend
