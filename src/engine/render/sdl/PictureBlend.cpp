/*
 * Blends rows of 32-bit pixels onto frame rows with two kinds of rounding: shifts by 8 for an
 * untinted copy, division by 255 for a tinted or scaled one. A row entry point passes one position
 * x by reference through the AVX2 loop, the SSE2 loop and the pixel loop, so each takes up where
 * the last stopped and all must round alike. Premultiply followed by OverRow splits the tinted
 * blend into a part done once and a part done per frame. MatchesSdl runs the rows against SDL's
 * own blit on random pixels and remembers the verdict per format.
 */
#include "engine/render/sdl/PictureBlend.h"

#include <SDL.h>

#include <map>
#include <random>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine::blend {

namespace {

// v / 255 rounded down, for v up to 255 * 255.
inline uint32_t Div255(uint32_t v) {
  // The added 1 makes exact multiples come out whole: 255 gives (256 + 1) >> 8 = 1 and 254 gives
  // 255 >> 8 = 0. The largest input, 65025, gives (65026 + 254) >> 8 = 255; that sum of 65280
  // still fits 16 bits, which the vector versions rely on.
  v += 1;
  return (v + (v >> 8)) >> 8;
}

// Tinted, faded and premultiplied, each step rounded down: the alpha lane holds the
// picture's weight, the colour lanes what it adds.
inline uint32_t PremultipliedPixel(uint32_t s, Tint t) {
  // Alpha is faded first, because the colours are then weighted by the faded value, not by the
  // picture's own. Example: 0x80FF0000 untinted has a = 128, so red becomes 255 * 128 / 255 = 128
  // and the result is 0x80800000.
  const uint32_t a = Div255((s >> 24) * t.a);
  // Blue first, to match the shifts 0, 8 and 16 of the loop below.
  const uint32_t tint[3] = {t.b, t.g, t.r};
  uint32_t out = a << 24;
  for (int c = 0; c < 3; ++c) out |= Div255(Div255(((s >> (8 * c)) & 255u) * tint[c]) * a) << (8 * c);
  return out;
}

// A premultiplied pixel over the frame's, rounded down.
inline uint32_t OverPixel(uint32_t d, uint32_t p) {
  // Needs a premultiplied p: no colour lane then exceeds alpha, so keep's share plus the lane is
  // at most 255 and the sum can't carry into the next lane. Example: 0x80800000 over white keeps
  // 127, so red is 127 + 128 = 255 and green 127.
  const uint32_t keep = 255u - (p >> 24);
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) out |= (Div255(keep * ((d >> c) & 255u)) + ((p >> c) & 255u)) << c;
  return out;
}

// A tinted copy: tint, fade, premultiply, then over the frame.
inline uint32_t TintedPixel(uint32_t d, uint32_t s, Tint t) {
  return OverPixel(d, PremultipliedPixel(s, t));
}

#if defined(__SSE2__)
// Div255 on eight unsigned 16-bit lanes. The shifts are logical, so products above 32767 are not
// taken as negative.
inline __m128i Div255x8(__m128i v) {
  v = _mm_add_epi16(v, _mm_set1_epi16(1));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Each pixel's alpha lane copied to its four lanes (two pixels of 16-bit lanes).
inline __m128i AlphaLanes(__m128i p16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// Blends four pixels a step and leaves x at the first pixel not done; up to three remain for the
// caller. The results must equal TintedPixel's bit for bit, since one row may be drawn partly by
// each.
void TintedRowSse(uint32_t* dst, const uint32_t* src, int& x, int n, Tint t) {
  const __m128i zero = _mm_setzero_si128(), max16 = _mm_set1_epi16(255);
  // The intrinsic lists the highest lane first, so blue lands in lane 0 and alpha in lane 3, the
  // order in which the pixel's bytes are unpacked.
  const __m128i tint = _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
  const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto mix = [&](__m128i s16, __m128i d16) {
    // mullo keeps the low 16 bits of a product, which is all of it here: 255 * 255 = 65025.
    s16 = Div255x8(_mm_mullo_epi16(s16, tint));
    const __m128i a16 = AlphaLanes(s16);
    const __m128i pre = Div255x8(_mm_mullo_epi16(s16, a16));
    // Multiplying every lane by alpha also squared the alpha lane. The mask takes the faded alpha
    // back from s16 and the colours from pre.
    const __m128i src = _mm_or_si128(_mm_and_si128(alphaLane, s16), _mm_andnot_si128(alphaLane, pre));
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_sub_epi16(max16, a16), d16)), src);
  };
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 3 < n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    // Clear pixels leave the frame's as they are, whatever the tint.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    // Packing clamps lanes to 0..255, but no lane gets beyond 255 here because the source part is
    // premultiplied.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
}

// Expects premultiplied source pixels with any tint already in them, and moves x on as
// TintedRowSse does.
void OverRowSse(uint32_t* dst, const uint32_t* src, int& x, int n) {
  const __m128i zero = _mm_setzero_si128(), max16 = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto mix = [&](__m128i s16, __m128i d16) {
    const __m128i keep = _mm_sub_epi16(max16, AlphaLanes(s16));
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(keep, d16)), s16);
  };
  for (; x + 3 < n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i alpha = _mm_and_si128(s, opaque);
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
    // Skipping equals the full sum only because a premultiplied pixel of alpha 0 has no colour
    // left to add.
    if (clear == 0xFFFF) continue;  // nothing of the picture here
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
      // At alpha 255 nothing of the frame is kept, so the source is stored without reading dst.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);  // all of it
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                      mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
  }
}

// PlainPixel for four pixels at a time, with the same loss from shifting instead of dividing.
// Unlike OverRowSse it takes pixels that are not premultiplied.
void PlainRowSse(uint32_t* dst, const uint32_t* src, int& x, int n) {
  const __m128i zero = _mm_setzero_si128(), max16 = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto mix = [&](__m128i s16, __m128i d16) {
    const __m128i a16 = AlphaLanes(s16);
    // The alpha lane is blended as if the source held 255 there, then weighted by the real alpha
    // like a colour.
    const __m128i full = _mm_or_si128(s16, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    // Each product is shifted before the sum, not after it, as in PlainPixel. Adding first would
    // keep the carry of the two low bytes and come out one higher for some pixels.
    const __m128i sp = _mm_srli_epi16(_mm_mullo_epi16(full, a16), 8);
    return _mm_add_epi16(sp, _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(max16, a16)), 8));
  };
  for (; x + 3 < n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i alpha = _mm_and_si128(s, opaque);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // nothing of the picture here
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // Alpha 0 keeps the frame's pixel, 255 takes the picture's: the blend's own shortcuts.
    const __m128i solid = _mm_cmpeq_epi32(alpha, opaque);
    // These two selections are needed for exact results, not only for speed. The shifts lose one
    // even at the ends: a frame value of 200 under alpha 0 would become 200 * 255 >> 8 = 199, and
    // an opaque 255 would become 254.
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    out = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
  }
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The same rows eight pixels at a time, for processors that have AVX2 (asked at run time).
#define VELMORRA_AVX2 __attribute__((target("avx2")))

// The target attribute lets this compile in a build without AVX2 enabled, so it and the functions
// below may run only after Avx2() has returned true.
VELMORRA_AVX2 inline __m256i Div255x16(__m256i v) {
  v = _mm256_add_epi16(v, _mm256_set1_epi16(1));
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

VELMORRA_AVX2 inline __m256i AlphaLanes16(__m256i p16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p16, _MM_SHUFFLE(3, 3, 3, 3)),
                                _MM_SHUFFLE(3, 3, 3, 3));
}

VELMORRA_AVX2 inline __m256i AlphaMask() {
  return _mm256_set1_epi32(static_cast<int>(0xFF000000u));
}

// testz is true when no bit of the mask is set in s, that is, when all eight alphas are 0.
VELMORRA_AVX2 inline bool AllClear(__m256i s) {
  return _mm256_testz_si256(s, AlphaMask());
}

VELMORRA_AVX2 inline bool AllOpaque(__m256i s) {
  const __m256i mask = AlphaMask();
  // The byte mask has 32 bits, so all lanes equal reads as -1 in an int.
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, mask), mask)) == -1;
}

// The same steps as the mix in TintedRowSse; a change to one must be made in the other and in
// TintedPixel.
VELMORRA_AVX2 inline __m256i TintedMix16(__m256i s16, __m256i d16, __m256i tint) {
  const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  s16 = Div255x16(_mm256_mullo_epi16(s16, tint));
  const __m256i a16 = AlphaLanes16(s16);
  const __m256i pre = Div255x16(_mm256_mullo_epi16(s16, a16));
  // Alpha comes from the faded s16 and the colours from pre, as the alpha lane of pre has been
  // multiplied by itself.
  const __m256i src = _mm256_blendv_epi8(pre, s16, alphaLane);
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a16);
  return _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(keep, d16)), src);
}

VELMORRA_AVX2 void TintedRowAvx2(uint32_t* dst, const uint32_t* src, int& x, int n, Tint t) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i tint = _mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g,
                                        t.b, t.a, t.r, t.g, t.b);
  for (; x + 7 < n; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    if (AllClear(s)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    // Unpacking works within each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi holds 2, 3,
    // 6, 7. The pack at the end works by halves too and puts them back in order.
    const __m256i lo = TintedMix16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint);
    const __m256i hi = TintedMix16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(lo, hi));
  }
}

VELMORRA_AVX2 inline __m256i OverMix16(__m256i s16, __m256i d16) {
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), AlphaLanes16(s16));
  return _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(keep, d16)), s16);
}

// Eight premultiplied pixels a step; up to seven stay for the narrower loops.
VELMORRA_AVX2 void OverRowAvx2(uint32_t* dst, const uint32_t* src, int& x, int n) {
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 7 < n; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    if (AllClear(s)) continue;
    if (AllOpaque(s)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    const __m256i lo = OverMix16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = OverMix16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(lo, hi));
  }
}

// Keeps PlainPixel's rounding, so its results at alpha 0 and 255 are one short for most values and
// PlainRowAvx2 has to replace them.
VELMORRA_AVX2 inline __m256i PlainMix16(__m256i s16, __m256i d16) {
  const __m256i a16 = AlphaLanes16(s16);
  const __m256i full = _mm256_or_si256(
      s16, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
  const __m256i sp = _mm256_srli_epi16(_mm256_mullo_epi16(full, a16), 8);
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a16);
  return _mm256_add_epi16(sp, _mm256_srli_epi16(_mm256_mullo_epi16(d16, keep), 8));
}

VELMORRA_AVX2 void PlainRowAvx2(uint32_t* dst, const uint32_t* src, int& x, int n) {
  const __m256i zero = _mm256_setzero_si256(), mask = AlphaMask();
  for (; x + 7 < n; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    if (AllClear(s)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    __m256i out = _mm256_packus_epi16(PlainMix16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                      PlainMix16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    // Alpha 0 keeps the frame's pixel, 255 takes the picture's: the blend's own shortcuts.
    const __m256i alpha = _mm256_and_si256(s, mask);
    // blendv takes the second operand where the mask is set: first the frame's pixel where alpha
    // is 0, then the picture's where it is 255.
    out = _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi32(alpha, zero));
    out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(alpha, mask));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), out);
  }
}

bool Avx2() {
  // The processor is asked on the first call only; later rows read the stored answer.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
// Other processors get a plain no, so HasAvx2 can be called in every build.
bool Avx2() {
  return false;
}
#endif

}  // namespace

bool HasAvx2() {
  return Avx2();
}

// The rows end pixel by pixel; before that the widest lanes asked for that the build and the
// processor have.
#if defined(__x86_64__) || defined(__i386__)
#define VELMORRA_WIDE(lanes, call) \
  if ((lanes) == Lanes::Best && Avx2()) call
#else
// The call's text disappears with the macro, so the row functions it names need not exist in such
// a build.
#define VELMORRA_WIDE(lanes, call)
#endif
#if defined(__SSE2__)
// Runs after the AVX2 loop under Best and alone under Sse2. With Best on an AVX2 processor and n =
// 15, that loop does 8 pixels, this one 4 and the pixel loop the last 3.
#define VELMORRA_SSE2(lanes, call) \
  if ((lanes) != Lanes::Scalar) call
#else
#define VELMORRA_SSE2(lanes, call)
#endif

// The tint chooses the arithmetic, and the two differ: white at alpha 128 over white gives 127 +
// 126 = 253 by shifts here, but 128 + 127 = 255 in ScaledRow.
void PictureRow(uint32_t* dst, const uint32_t* src, int n, Tint tint, Lanes lanes) {
  int x = 0;
  if (tint.None()) {
    VELMORRA_WIDE(lanes, PlainRowAvx2(dst, src, x, n));
    VELMORRA_SSE2(lanes, PlainRowSse(dst, src, x, n));
    for (; x < n; ++x) dst[x] = PlainPixel(dst[x], src[x]);
    return;
  }
  ScaledRow(dst, src, n, tint, lanes);
}

// Uses division by 255 even when the tint changes nothing, so an untinted call is not the same as
// PictureRow.
void ScaledRow(uint32_t* dst, const uint32_t* src, int n, Tint tint, Lanes lanes) {
  int x = 0;
  VELMORRA_WIDE(lanes, TintedRowAvx2(dst, src, x, n, tint));
  VELMORRA_SSE2(lanes, TintedRowSse(dst, src, x, n, tint));
  for (; x < n; ++x) dst[x] = TintedPixel(dst[x], src[x], tint);
}

// Works in place and must run once per picture: a second pass would weight the colours by alpha
// again. The tint goes in here, as OverRow takes none.
void Premultiply(uint32_t* px, size_t n, Tint tint) {
  const bool plain = tint.None();
  for (size_t i = 0; i < n; ++i) {
    // Untinted opaque pixels (most of a map picture) stay as they are.
    if (!(plain && (px[i] >> 24) == 255u)) px[i] = PremultipliedPixel(px[i], tint);
  }
}

// The source must have been through Premultiply; plain pixels could overflow their lanes in the
// sum.
void OverRow(uint32_t* dst, const uint32_t* src, int n, Lanes lanes) {
  int x = 0;
  VELMORRA_WIDE(lanes, OverRowAvx2(dst, src, x, n));
  VELMORRA_SSE2(lanes, OverRowSse(dst, src, x, n));
  for (; x < n; ++x) dst[x] = OverPixel(dst[x], src[x]);
}

bool SamePixels(const uint32_t* a, const uint32_t* b, size_t n, const SDL_PixelFormat& format) {
  // A frame without alpha (a window's) keeps no meaning in its top byte.
  const uint32_t used = format.Amask ? ~0u : (format.Rmask | format.Gmask | format.Bmask);
  for (size_t i = 0; i < n; ++i) {
    if ((a[i] ^ b[i]) & used) return false;
  }
  return true;
}

bool MatchesSdl(uint32_t format) {
  // Lives as long as the process. A false caused by a surface that could not be made is kept too.
  static std::map<uint32_t, bool> known;
  if (auto it = known.find(format); it != known.end()) return it->second;
  constexpr int kSide = 256;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
  // The pitches must be exactly the row width, since the pixels are copied and compared below as
  // one flat array.
  bool same = src && dst && !SDL_MUSTLOCK(dst) && dst->format->BytesPerPixel == 4 &&
              src->pitch == kSide * 4 && dst->pitch == kSide * 4;
  // The fixed seed gives the same pixels on every run.
  std::mt19937 random(7);
  // No tint takes PictureRow's shift path; the others take the division path with colour only,
  // opacity only, and both.
  const Tint tints[] = {{}, {255, 0, 51, 255}, {255, 255, 255, 128}, {200, 100, 30, 77}};
  for (const Tint& t : tints) {
    // Also guards the surfaces: same is false when either is null, so the pixel copies below are
    // never reached.
    if (!same) break;
    std::vector<uint32_t> s(kSide * kSide), d(kSide * kSide);
    for (size_t i = 0; i < s.size(); ++i) {
      s[i] = static_cast<uint32_t>(random());
      if (i % 5 == 0) s[i] |= 0xFF000000u;  // the shortcuts: opaque and clear pixels
      // Runs after the opaque case, so index 35, a multiple of both, ends up clear but keeps its
      // colour bits.
      if (i % 7 == 0) s[i] &= 0x00FFFFFFu;
      d[i] = static_cast<uint32_t>(random());
    }
    std::copy(s.begin(), s.end(), static_cast<uint32_t*>(src->pixels));
    std::copy(d.begin(), d.end(), static_cast<uint32_t*>(dst->pixels));
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src, t.r, t.g, t.b);
    SDL_SetSurfaceAlphaMod(src, t.a);
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    // No lanes are given, so the check covers the widest ones this processor will draw with.
    PictureRow(d.data(), s.data(), static_cast<int>(d.size()), t);
    same = SamePixels(d.data(), static_cast<const uint32_t*>(dst->pixels), d.size(), *dst->format);
  }
  if (src) SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  known[format] = same;
  return same;
}

}  // namespace engine::blend
