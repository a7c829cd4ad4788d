/*
 * Works on rows of pixels: multiplies rings with a soft edge into a row of float factors, turns
 * the factors into opacity bytes, and blends or fills one colour over 32-bit pixels. The row
 * functions pass their position x by reference to the widest loop the level allows; that loop
 * advances it by whole blocks, a narrower one continues from there and a plain loop ends the row.
 * All the loops must therefore agree, or a pixel would depend on its place in the row. The last
 * part compares the blend and the fill with SDL's own results and remembers the answer per format.
 */
#include "engine/render/sdl/VeilKernels.h"

#include "engine/render/sdl/PictureBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VEIL_AVX2 1
// Lets single functions use AVX2 while the rest is built for the baseline processor, so they may
// be called only once the processor is known to have it.
#define VEIL_TARGET_AVX2 __attribute__((target("avx2")))
#endif

namespace engine::veil {

namespace {

// One pixel of RingSpan, the reference the wide loops match.
inline float RingFactor(int column, float centreX, float dy, float inner, float outer,
                        float span, float k) {
  // Distances are taken from the pixel's centre: column 10 with centreX 10.5 has dx 0.
  const float dx = column + 0.5f - centreX;
  const float d = std::sqrt(dx * dx + dy * dy);
  float a = 1.0f;
  if (d >= outer) {
    a = 0.0f;
  } else if (d > inner) {
    // A smooth step from 1 at the inner radius to 0 at the outer one. With inner 10, outer 20, k
    // 0.5 and d 15, t is 0.5, a is 0.5 and the factor 0.75; inside the ring's hole it is 0.5,
    // beyond the outer radius 1.
    const float t = (d - inner) / span;
    a = 1.0f - t * t * (3.0f - 2.0f * t);
  }
  return 1.0f - a * k;
}

// Rounds to nearest: 0.5 at scale 255 gives 128. The product must stay from 0 to below 255.5, as
// the narrow cast keeps only the low byte and 256 would turn into 0.
inline uint8_t Opacity(float keep, float scale) {
  return static_cast<uint8_t>(static_cast<uint32_t>(keep * scale + 0.5f));
}

// v / 255 rounded down, for v up to 255 * 255: the renderer's fill divides exactly.
inline uint32_t Div255(uint32_t v) {
  // 254 gives 0, 255 gives 1 and 65025 gives 255, where a bare shift by 8 would give 0, 0 and 254.
  v += 1;
  return (v + (v >> 8)) >> 8;
}

// The fill's colour premultiplied by its opacity, channel by channel (the opacity lane
// counts as 255): what every pixel gains.
inline uint32_t FillChannel(uint32_t argb, int shift) {
  const uint32_t a = argb >> 24;
  const uint32_t c = shift == 24 ? 255u : (argb >> shift) & 255u;
  // Channel 200 at opacity 128 gains 25600 / 255 = 100; the opacity lane gains the opacity itself,
  // 128.
  return Div255(c * a);
}

inline uint32_t FillPixel(uint32_t d, uint32_t argb) {
  const uint32_t inv = 255u - (argb >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= (Div255(((d >> shift) & 255u) * inv) + FillChannel(argb, shift)) << shift;
  return out;
}

#if defined(__SSE2__)
// Div255 on eight lanes. The largest sum, 65026 + 254 = 65280, still fits an unsigned 16-bit lane.
inline __m128i Div255x8(__m128i v) {
  v = _mm_add_epi16(v, _mm_set1_epi16(1));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// The four channel constants of a pixel as 16-bit lanes, twice (two pixels).
inline __m128i Lanes16(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
  // The intrinsic takes the highest lane first, so blue ends in lane 0, where unpacking a
  // little-endian ARGB pixel puts it.
  return _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                       static_cast<short>(b), static_cast<short>(a), static_cast<short>(r),
                       static_cast<short>(g), static_cast<short>(b));
}

void RingSpanSse(float* keep, int& x, int to, int left, float centreX, float dy, float inner,
                 float outer, float span, float k) {
  const __m128 cx = _mm_set1_ps(centreX), dy2 = _mm_set1_ps(dy * dy);
  const __m128 in = _mm_set1_ps(inner), out = _mm_set1_ps(outer), sp = _mm_set1_ps(span);
  const __m128 kk = _mm_set1_ps(k), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
  const __m128 two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
  // `to` is included: for columns 0 to 9 this loop takes 0-3 and 4-7 and leaves x at 8 for the
  // plain loop.
  for (; x + 3 <= to; x += 4) {
    const __m128i col = _mm_add_epi32(_mm_set1_epi32(left + x), _mm_set_epi32(3, 2, 1, 0));
    const __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(col), half), cx);
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2));
    // Computed for every lane, also where the distance is outside the ring and t means nothing;
    // the masks below choose which results count. The caller keeps span above zero.
    const __m128 t = _mm_div_ps(_mm_sub_ps(d, in), sp);
    const __m128 fall =
        _mm_sub_ps(one, _mm_mul_ps(_mm_mul_ps(t, t), _mm_sub_ps(three, _mm_mul_ps(two, t))));
    // 1 inside the inner radius, the fall between, 0 from the outer radius on.
    const __m128 between = _mm_cmpgt_ps(d, in), beyond = _mm_cmpge_ps(d, out);
    __m128 a = _mm_or_ps(_mm_and_ps(between, fall), _mm_andnot_ps(between, one));
    // Applied last so that the outer radius wins, as in RingFactor, which tests it first. It
    // matters when the inner radius is not smaller than the outer.
    a = _mm_andnot_ps(beyond, a);
    const __m128 factor = _mm_sub_ps(one, _mm_mul_ps(a, kk));
    _mm_storeu_ps(keep + x, _mm_mul_ps(_mm_loadu_ps(keep + x), factor));
  }
}

void OpacitySse(const float* keep, int& x, int n, float scale, uint8_t* out) {
  const __m128 sc = _mm_set1_ps(scale), half = _mm_set1_ps(0.5f);
  const __m128i low = _mm_set1_epi32(255);
  for (; x + 3 < n; x += 4) {
    // Truncated to 32 bits, then the low byte: the plain loop's two casts.
    __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(keep + x), sc), half));
    // The mask has to come before the packs: they saturate, and would turn 256 into 255 where the
    // plain loop gives 0.
    v = _mm_and_si128(v, low);
    v = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
    const int four = _mm_cvtsi128_si32(v);
    std::memcpy(out + x, &four, 4);
  }
}

void BlendRowSse(uint32_t* dst, const uint8_t* alpha, int& x, int n, uint32_t rgb) {
  const __m128i zero = _mm_setzero_si128();
  // The picture's channels as 16-bit lanes, two pixels: b g r 255 b g r 255.
  const __m128i src16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(0xFF000000u | rgb)), zero);
  const __m128i full = _mm_set1_epi32(static_cast<int>(0xFF000000u | rgb));
  const __m128i max16 = _mm_set1_epi16(255);
  for (; x + 3 < n; x += 4) {
    uint32_t a4;
    // Copied rather than read through a wider pointer, since the opacities have no alignment to
    // rely on.
    std::memcpy(&a4, alpha + x, 4);
    if (a4 == 0) continue;  // clear: the frame stays
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Each pixel's opacity in its four byte lanes, then as 16-bit lanes per pair of pixels.
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(a4));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i aLo = _mm_unpacklo_epi8(a, zero), aHi = _mm_unpackhi_epi8(a, zero);
    // Both products are shifted down separately, as rounding their sum would give other pixels.
    // Colour 200 at opacity 128 over 100 gives 25600 >> 8 = 100 plus 12700 >> 8 = 49, so 149.
    auto mix = [&](__m128i d16, __m128i a16) {
      const __m128i s = _mm_srli_epi16(_mm_mullo_epi16(src16, a16), 8);
      const __m128i t = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(max16, a16)), 8);
      return _mm_add_epi16(s, t);
    };
    __m128i blended = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero), aLo),
                                       mix(_mm_unpackhi_epi8(d, zero), aHi));
    // Opacity 0 keeps the frame's pixel, 255 puts the colour: the blend's own shortcuts.
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    // The shift alone is not exact at the ends: at opacity 0 a frame value of 200 would become
    // 51000 >> 8 = 199, and at 255 a white channel would become 254. A pixel's four opacity bytes
    // are equal, so one 32-bit compare finds either case.
    const __m128i solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(-1));
    blended = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    blended = _mm_or_si128(_mm_and_si128(solid, full), _mm_andnot_si128(solid, blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), blended);
  }
}

// out = add + frame * mul, each product shifted down (a picture's blend) or divided by 255
// (a fill): the one loop of both constant rows.
template <bool kFill>
void ConstRowSse(uint32_t* dst, int& x, int n, __m128i add, __m128i mul) {
  const __m128i zero = _mm_setzero_si128();
  auto mix = [&](__m128i d16) {
    const __m128i p = _mm_mullo_epi16(d16, mul);
    // `add` already holds the colour's share, so only the frame's share is computed per pixel.
    // There is no shortcut for opacity 0 or 255 here: BlendConstRow deals with them first, and the
    // fill's division is exact at both.
    return _mm_add_epi16(add, kFill ? Div255x8(p) : _mm_srli_epi16(p, 8));
  };
  for (; x + 3 < n; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    const __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
  }
}
#endif

#if defined(VEIL_AVX2)
// Lambdas do not take the target of the function around them: helpers instead.
VEIL_TARGET_AVX2 inline __m256i Mix16Avx2(__m256i src16, __m256i d16, __m256i a16) {
  const __m256i s = _mm256_srli_epi16(_mm256_mullo_epi16(src16, a16), 8);
  const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a16);
  return _mm256_add_epi16(s, _mm256_srli_epi16(_mm256_mullo_epi16(d16, inv), 8));
}

template <bool kFill>
VEIL_TARGET_AVX2 inline __m256i ConstMix16Avx2(__m256i d16, __m256i add, __m256i mul) {
  __m256i p = _mm256_mullo_epi16(d16, mul);
  // The same exact division as Div255x8. kFill is fixed at compile time, so the loop carries no
  // branch for it.
  if (kFill) {
    p = _mm256_add_epi16(p, _mm256_set1_epi16(1));
    p = _mm256_add_epi16(p, _mm256_srli_epi16(p, 8));
  }
  return _mm256_add_epi16(add, _mm256_srli_epi16(p, 8));
}

VEIL_TARGET_AVX2 void RingSpanAvx2(float* keep, int& x, int to, int left, float centreX,
                                   float dy, float inner, float outer, float span, float k) {
  const __m256 cx = _mm256_set1_ps(centreX), dy2 = _mm256_set1_ps(dy * dy);
  const __m256 in = _mm256_set1_ps(inner), out = _mm256_set1_ps(outer);
  const __m256 sp = _mm256_set1_ps(span), kk = _mm256_set1_ps(k);
  const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
  const __m256 two = _mm256_set1_ps(2.0f), three = _mm256_set1_ps(3.0f);
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // The steps of RingSpanSse on eight columns; up to seven columns are left over for the narrower
  // loops.
  for (; x + 7 <= to; x += 8) {
    const __m256i col = _mm256_add_epi32(_mm256_set1_epi32(left + x), steps);
    const __m256 dx = _mm256_sub_ps(_mm256_add_ps(_mm256_cvtepi32_ps(col), half), cx);
    const __m256 d = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2));
    const __m256 t = _mm256_div_ps(_mm256_sub_ps(d, in), sp);
    const __m256 fall = _mm256_sub_ps(
        one, _mm256_mul_ps(_mm256_mul_ps(t, t), _mm256_sub_ps(three, _mm256_mul_ps(two, t))));
    const __m256 between = _mm256_cmp_ps(d, in, _CMP_GT_OQ);
    const __m256 beyond = _mm256_cmp_ps(d, out, _CMP_GE_OQ);
    __m256 a = _mm256_blendv_ps(one, fall, between);
    a = _mm256_andnot_ps(beyond, a);
    const __m256 factor = _mm256_sub_ps(one, _mm256_mul_ps(a, kk));
    _mm256_storeu_ps(keep + x, _mm256_mul_ps(_mm256_loadu_ps(keep + x), factor));
  }
}

VEIL_TARGET_AVX2 void OpacityAvx2(const float* keep, int& x, int n, float scale, uint8_t* out) {
  const __m256 sc = _mm256_set1_ps(scale), half = _mm256_set1_ps(0.5f);
  const __m256i low = _mm256_set1_epi32(255);
  for (; x + 7 < n; x += 8) {
    __m256i v =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(keep + x), sc), half));
    v = _mm256_and_si256(v, low);
    // The 256-bit packs work within each 128-bit half and would leave the pixels out of order, so
    // the halves are split and packed together as 0 to 7.
    const __m128i w = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(w, w));
  }
}

VEIL_TARGET_AVX2 void BlendRowAvx2(uint32_t* dst, const uint8_t* alpha, int& x, int n,
                                   uint32_t rgb) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi32(static_cast<int>(0xFF000000u | rgb));
  const __m256i src16 = _mm256_unpacklo_epi8(full, zero);
  // Each pixel's opacity byte to its four byte lanes: pixels 0-3 in the low half, 4-7 high.
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,  //
                                          4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
  for (; x + 7 < n; x += 8) {
    long long a8;
    std::memcpy(&a8, alpha + x, 8);
    if (a8 == 0) continue;  // clear: the frame stays
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    // The shuffle reads only within its own 128-bit half. All eight opacities are therefore
    // repeated in both halves, and the upper one picks bytes 4 to 7.
    const __m256i a = _mm256_shuffle_epi8(_mm256_set1_epi64x(a8), spread);
    // Unpacking and packing both stay within the halves: the low unpack holds pixels 0, 1, 4, 5,
    // the high one 2, 3, 6, 7, and the pack puts them back in order.
    __m256i blended = _mm256_packus_epi16(
        Mix16Avx2(src16, _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(a, zero)),
        Mix16Avx2(src16, _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(a, zero)));
    const __m256i clear = _mm256_cmpeq_epi32(a, zero);
    const __m256i solid = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(-1));
    // The same two exceptions as in BlendRowSse: the frame's pixel at opacity 0, the full colour
    // at 255.
    blended = _mm256_blendv_epi8(blended, d, clear);
    blended = _mm256_blendv_epi8(blended, full, solid);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), blended);
  }
}

template <bool kFill>
VEIL_TARGET_AVX2 void ConstRowAvx2(uint32_t* dst, int& x, int n, __m128i add128, __m128i mul128) {
  const __m256i zero = _mm256_setzero_si256();
  // Repeats the two-pixel constants in both halves, to match the unpacked pixels.
  const __m256i add = _mm256_broadcastsi128_si256(add128);
  const __m256i mul = _mm256_broadcastsi128_si256(mul128);
  for (; x + 7 < n; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    const __m256i out =
        _mm256_packus_epi16(ConstMix16Avx2<kFill>(_mm256_unpacklo_epi8(d, zero), add, mul),
                            ConstMix16Avx2<kFill>(_mm256_unpackhi_epi8(d, zero), add, mul));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), out);
  }
}
#endif

Level Detect() {
#if defined(VEIL_AVX2)
  // Fills in the processor data the next test reads, needed when this runs before static
  // constructors have.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return Level::Avx2;
#endif
#if defined(__SSE2__)
  return Level::Sse2;
#else
  return Level::Scalar;
#endif
}

// The constant rows' 16-bit lanes: what each channel gains and what the frame's is multiplied by.
void ConstRow(uint32_t* dst, int n, bool fill, uint32_t add, uint32_t mul, Level level,
              uint32_t (*pixel)(uint32_t, uint32_t), uint32_t arg) {
  // With n = 15 at the AVX2 level, eight pixels go to the wide loop, four to the SSE2 loop and
  // three to `pixel`. `pixel` with `arg` must therefore compute the same as `add` and `mul` with
  // the given rounding.
  int x = 0;
#if defined(__SSE2__)
  if (level != Level::Scalar) {
    const __m128i add16 = Lanes16(add & 255u, (add >> 8) & 255u, (add >> 16) & 255u, add >> 24);
    const __m128i mul16 = _mm_set1_epi16(static_cast<short>(mul));
#if defined(VEIL_AVX2)
    if (level == Level::Avx2) {
      fill ? ConstRowAvx2<true>(dst, x, n, add16, mul16) : ConstRowAvx2<false>(dst, x, n, add16, mul16);
    }
#endif
    fill ? ConstRowSse<true>(dst, x, n, add16, mul16) : ConstRowSse<false>(dst, x, n, add16, mul16);
  }
#else
  (void)fill, (void)add, (void)mul, (void)level;
#endif
  for (; x < n; ++x) dst[x] = pixel(dst[x], arg);
}

}  // namespace

Level BestLevel() {
  // Detected on the first call and kept; a local static is initialised once even with several
  // threads.
  static const Level best = Detect();
  return best;
}

// Compares the levels as numbers, so Level's values must go from the narrowest to the widest.
bool Runs(Level level) { return static_cast<int>(level) <= static_cast<int>(BestLevel()); }

// Multiplies into what `keep` already holds, so several rings can be laid over one row, which must
// be set beforehand. The columns `from` to `to` are both included, and nothing happens when `to`
// is smaller. The level must be one this processor runs.
void RingSpan(float* keep, int from, int to, int left, float centreX, float dy, float inner,
              float outer, float k, Level level) {
  // Equal radii would divide by zero; the small floor makes them a practically hard edge.
  const float span = std::max(1e-3f, outer - inner);
  int x = from;
#if defined(VEIL_AVX2)
  if (level == Level::Avx2) RingSpanAvx2(keep, x, to, left, centreX, dy, inner, outer, span, k);
#endif
#if defined(__SSE2__)
  if (level != Level::Scalar) RingSpanSse(keep, x, to, left, centreX, dy, inner, outer, span, k);
#endif
  for (; x <= to; ++x) keep[x] *= RingFactor(left + x, centreX, dy, inner, outer, span, k);
}

void OpacityRow(const float* keep, int n, float scale, uint8_t* out, Level level) {
  int x = 0;
#if defined(VEIL_AVX2)
  if (level == Level::Avx2) OpacityAvx2(keep, x, n, scale, out);
#endif
#if defined(__SSE2__)
  if (level != Level::Scalar) OpacitySse(keep, x, n, scale, out);
#endif
  // Finishes the up to three values the wide loops leave, or the whole row at the scalar level.
  for (; x < n; ++x) out[x] = Opacity(keep[x], scale);
}

// The top byte of `rgb` must be zero: the last loop joins it with the opacity by an or, and stray
// bits there would change the opacity of those pixels only.
void BlendRow(uint32_t* dst, const uint8_t* alpha, int n, uint32_t rgb, Level level) {
  int x = 0;
#if defined(VEIL_AVX2)
  if (level == Level::Avx2) BlendRowAvx2(dst, alpha, x, n, rgb);
#endif
#if defined(__SSE2__)
  if (level != Level::Scalar) BlendRowSse(dst, alpha, x, n, rgb);
#endif
  // The veil is a picture of that colour with these opacities.
  for (; x < n; ++x)
    dst[x] = blend::PlainPixel(dst[x], (static_cast<uint32_t>(alpha[x]) << 24) | rgb);
}

void BlendConstRow(uint32_t* dst, int n, uint8_t alpha, uint32_t rgb, Level level) {
  if (alpha == 0) return;  // the blend's own shortcuts
  const uint32_t src = 0xFF000000u | rgb;
  if (alpha == 255) {
    // The count is held at zero or more, so a negative n writes nothing, just as in the loops.
    std::fill_n(dst, std::max(n, 0), src);
    return;
  }
  uint32_t add = 0;  // the picture's share, the same for every pixel
  // Each share is below 256 and stays in its own byte. With opacity 128 a channel of 200 adds 100,
  // and the frame is multiplied by 127.
  for (int shift = 0; shift < 32; shift += 8) add |= ((((src >> shift) & 255u) * alpha) >> 8) << shift;
  ConstRow(dst, n, false, add, 255u - alpha, level, blend::PlainPixel,
           (static_cast<uint32_t>(alpha) << 24) | rgb);
}

// Needs no shortcuts: at opacity 0 the exact division returns the frame's own value and adds
// nothing, and at 255 only the colour is left.
void FillRow(uint32_t* dst, int n, uint32_t argb, Level level) {
  uint32_t add = 0;
  for (int shift = 0; shift < 32; shift += 8) add |= FillChannel(argb, shift) << shift;
  ConstRow(dst, n, true, add, 255u - (argb >> 24), level, FillPixel, argb);
}

namespace {

// Every frame value (each channel v) under every opacity, one opacity per row of 256 pixels.
std::vector<uint32_t> FrameValues() {
  std::vector<uint32_t> px(256 * 256);
  // Index 300 is column 44 of row 1, and its pixel is 0x2C2C2C2C.
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i % 256) * 0x01010101u;
  return px;
}

bool CheckFill(SDL_Surface& dst, uint32_t rgb) {
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(&dst);
  if (!r) return false;
  std::vector<uint32_t> expect = FrameValues();
  // One copy covers the whole surface because 256 pixels of 4 bytes leave no gap between its rows.
  std::copy(expect.begin(), expect.end(), static_cast<uint32_t*>(dst.pixels));
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (int a = 0; a < 256; ++a) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), static_cast<Uint8>(a));
    const SDL_Rect row{0, a, 256, 1};
    SDL_RenderFillRect(r, &row);
    // The same fill on the expected pixels, with the row's number as its opacity, so each opacity
    // meets every channel value.
    FillRow(&expect[static_cast<size_t>(a) * 256], 256, (static_cast<uint32_t>(a) << 24) | rgb);
  }
  // SDL may queue the fills; they must have reached the surface before its pixels are compared.
  SDL_RenderFlush(r);
  const bool same = blend::SamePixels(expect.data(), static_cast<const uint32_t*>(dst.pixels),
                                      expect.size(), *dst.format);
  SDL_DestroyRenderer(r);
  return same;
}

// Asks `check` once per format, on 256 x 256 surfaces of ARGB and of the format.
bool Known(std::map<uint32_t, bool>& known, uint32_t format,
           bool (*check)(SDL_Surface& src, SDL_Surface& dst, uint32_t rgb)) {
  if (auto it = known.find(format); it != known.end()) return it->second;
  bool same = false;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format);
  if (src && dst && !SDL_MUSTLOCK(dst) && dst->format->BytesPerPixel == 4) {
    same = true;
    // A few veil colours.
    for (uint32_t rgb : {0x000000u, 0x1b2c3du, 0x80807fu, 0xffffffu}) same = same && check(*src, *dst, rgb);
  }
  if (src) SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  // A format whose surfaces could not be made or used is remembered as not matching, and is not
  // tried again.
  known[format] = same;
  return same;
}

bool CheckBlend(SDL_Surface& src, SDL_Surface& dst, uint32_t rgb) {
  SDL_SetSurfaceBlendMode(&src, SDL_BLENDMODE_BLEND);
  std::vector<uint32_t> expect = FrameValues();
  std::vector<uint8_t> alpha(expect.size());
  for (size_t i = 0; i < expect.size(); ++i) {
    // The row number is the opacity, to pair with the columns of FrameValues.
    alpha[i] = static_cast<uint8_t>(i / 256);
    static_cast<uint32_t*>(src.pixels)[i] = (static_cast<uint32_t>(alpha[i]) << 24) | rgb;
  }
  std::copy(expect.begin(), expect.end(), static_cast<uint32_t*>(dst.pixels));
  SDL_BlitSurface(&src, nullptr, &dst, nullptr);
  // All 65536 pixels go through as one row, so at a wide level the plain loop is not reached; the
  // count divides by both block sizes.
  BlendRow(expect.data(), alpha.data(), 256 * 256, rgb);
  return blend::SamePixels(expect.data(), static_cast<const uint32_t*>(dst.pixels), expect.size(),
                           *dst.format);
}

}  // namespace

bool BlendMatchesSdl(uint32_t format) {
  // Kept apart from the fill's answers, as a format may match in one and not in the other. The map
  // has no lock, so calls must not overlap between threads.
  static std::map<uint32_t, bool> known;
  return Known(known, format, CheckBlend);
}

bool FillMatchesSdl(uint32_t format) {
  static std::map<uint32_t, bool> known;
  // The fill needs no source picture; the lambda only fits CheckFill to the signature Known
  // expects.
  return Known(known, format, [](SDL_Surface&, SDL_Surface& dst, uint32_t rgb) { return CheckFill(dst, rgb); });
}

bool FrameMatchesSdl(uint32_t format) { return BlendMatchesSdl(format) && FillMatchesSdl(format); }

}  // namespace engine::veil
