/*
 * Works on the veil row by row: RingSpan multiplies a light's factor into a float row, OpacityRow
 * rounds that row to bytes, and BlendRow mixes one colour into the frame by those bytes. With SSE2
 * the first and last take four pixels at a time and leave the remainder to a plain loop, so both
 * paths must agree. BlendMatchesSdl runs BlendRow against a real SDL blit and remembers the answer
 * per format.
 */
#include "engine/render/VeilKernels.h"

#include "engine/render/PictureBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::veil {

namespace {

// One pixel of RingSpan, the reference the four-wide loop matches.
inline float RingFactor(int column, float centreX, float dy, float inner, float outer,
                        float span, float k) {
  const float dx = column + 0.5f - centreX;
  const float d = std::sqrt(dx * dx + dy * dy);
  float a = 1.0f;
  if (d >= outer) {
    a = 0.0f;
  } else if (d > inner) {
    // A smoothstep from 1 at inner down to 0 at outer: with inner 10, outer 20 and d 15, t is 0.5
    // and a is 0.5, so k 1 halves the pixel's darkness.
    const float t = (d - inner) / span;
    a = 1.0f - t * t * (3.0f - 2.0f * t);
  }
  return 1.0f - a * k;
}

}  // namespace

void RingSpan(float* keep, int from, int to, int left, float centreX, float dy, float inner,
              float outer, float k) {
  // The four-wide loop divides by this in every lane before masking, so equal radii must not make
  // it zero.
  const float span = std::max(1e-3f, outer - inner);
  int x = from;
#if defined(__SSE2__)
  const __m128 cx = _mm_set1_ps(centreX), dy2 = _mm_set1_ps(dy * dy);
  const __m128 in = _mm_set1_ps(inner), out = _mm_set1_ps(outer), sp = _mm_set1_ps(span);
  const __m128 kk = _mm_set1_ps(k), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
  const __m128 two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
  for (; x + 3 <= to; x += 4) {
    const __m128i col = _mm_add_epi32(_mm_set1_epi32(left + x), _mm_set_epi32(3, 2, 1, 0));
    const __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(col), half), cx);
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2));
    const __m128 t = _mm_div_ps(_mm_sub_ps(d, in), sp);
    const __m128 fall =
        _mm_sub_ps(one, _mm_mul_ps(_mm_mul_ps(t, t), _mm_sub_ps(three, _mm_mul_ps(two, t))));
    // 1 inside the inner radius, the fall between, 0 from the outer radius on.
    const __m128 between = _mm_cmpgt_ps(d, in), beyond = _mm_cmpge_ps(d, out);
    __m128 a = _mm_or_ps(_mm_and_ps(between, fall), _mm_andnot_ps(between, one));
    // Applied last so that it overrides the fall, which means nothing past the outer radius, just
    // as RingFactor tests outer first.
    a = _mm_andnot_ps(beyond, a);
    const __m128 factor = _mm_sub_ps(one, _mm_mul_ps(a, kk));
    _mm_storeu_ps(keep + x, _mm_mul_ps(_mm_loadu_ps(keep + x), factor));
  }
#endif
  for (; x <= to; ++x) keep[x] *= RingFactor(left + x, centreX, dy, inner, outer, span, k);
}

void OpacityRow(const float* keep, int n, float scale, uint8_t* out) {
  // The cast truncates, so the added half rounds: 0.5 at scale 255 gives 128. The product must
  // stay within 0 to 255, since 256 would wrap to 0.
  for (int x = 0; x < n; ++x) out[x] = static_cast<uint8_t>(static_cast<uint32_t>(keep[x] * scale + 0.5f));
}

void BlendRow(uint32_t* dst, const uint8_t* alpha, int n, uint32_t rgb) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // The picture's channels as 16-bit lanes, two pixels: b g r 255 b g r 255.
  const __m128i src16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(0xFF000000u | rgb)), zero);
  const __m128i full = _mm_set1_epi32(static_cast<int>(0xFF000000u | rgb));
  const __m128i max16 = _mm_set1_epi16(255);
  for (; x + 3 < n; x += 4) {
    uint32_t a4;
    std::copy_n(alpha + x, 4, reinterpret_cast<uint8_t*>(&a4));
    if (a4 == 0) continue;  // clear: the frame stays
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Each pixel's opacity in its four byte lanes, then as 16-bit lanes per pair of pixels.
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(a4));
    // Two unpacks copy each opacity into all four bytes of its pixel, so a 32-bit lane is 0 or -1
    // exactly at opacity 0 or 255, which the masks below test.
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i aLo = _mm_unpacklo_epi8(a, zero), aHi = _mm_unpackhi_epi8(a, zero);
    auto mix = [&](__m128i d16, __m128i a16) {
      // Products reach at most 255 * 255 = 65025, which fits 16 unsigned bits. Each is truncated
      // on its own, so white over white at opacity 128 gives 127 + 126 = 253; one shared shift
      // would change the result.
      const __m128i s = _mm_srli_epi16(_mm_mullo_epi16(src16, a16), 8);
      const __m128i t = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(max16, a16)), 8);
      return _mm_add_epi16(s, t);
    };
    __m128i blended = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero), aLo),
                                       mix(_mm_unpackhi_epi8(d, zero), aHi));
    // Opacity 0 keeps the frame's pixel, 255 puts the colour: the blend's own shortcuts.
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const __m128i solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(-1));
    blended = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    // Without this the shift would leave full opacity one short: 255 * 255 >> 8 is 254.
    blended = _mm_or_si128(_mm_and_si128(solid, full), _mm_andnot_si128(solid, blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), blended);
  }
#endif
  // The veil is a picture of that colour with these opacities.
  for (; x < n; ++x)
    dst[x] = blend::PlainPixel(dst[x], (static_cast<uint32_t>(alpha[x]) << 24) | rgb);
}

bool BlendMatchesSdl(uint32_t format) {
  static std::map<uint32_t, bool> known;
  if (auto it = known.find(format); it != known.end()) return it->second;
  // Stays false, and is remembered as such, when a surface cannot be made, needs locking or is not
  // four bytes per pixel.
  bool same = false;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
  if (src && dst && !SDL_MUSTLOCK(dst) && dst->format->BytesPerPixel == 4) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    same = true;
    // Every opacity over every frame value, for a few veil colours.
    for (uint32_t rgb : {0x000000u, 0x1b2c3du, 0x80807fu, 0xffffffu}) {
      std::vector<uint32_t> expect(256 * 256);
      std::vector<uint8_t> alpha(256 * 256);
      for (int a = 0; a < 256; ++a) {
        for (int v = 0; v < 256; ++v) {
          const size_t i = static_cast<size_t>(a) * 256 + v;
          static_cast<uint32_t*>(src->pixels)[i] = (static_cast<uint32_t>(a) << 24) | rgb;
          expect[i] = static_cast<uint32_t>(v) * 0x01010101u;
          alpha[i] = static_cast<uint8_t>(a);
        }
      }
      std::copy(expect.begin(), expect.end(), static_cast<uint32_t*>(dst->pixels));
      SDL_BlitSurface(src, nullptr, dst, nullptr);
      // Blends in place: expect holds the frame's values going in and the result coming out, so
      // dst must be filled from it first.
      BlendRow(expect.data(), alpha.data(), 256 * 256, rgb);
      same = same && blend::SamePixels(expect.data(), static_cast<const uint32_t*>(dst->pixels),
                                       expect.size(), *dst->format);
    }
  }
  if (src) SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  known[format] = same;
  return same;
}

}  // namespace engine::veil
