/*
 * Composites one texel over another in 8-bit integer arithmetic on colours that are not
 * premultiplied.
 */
#include "engine/render/Image.h"

namespace engine {

void Image::Blend(int x, int y, Rgba c) {
  if (!Inside(x, y)) return;
  const int a = AlphaOf(c);
  if (a == 0) return;
  Rgba& d = pixels[y * width + x];
  if (a == 255 || AlphaOf(d) == 0) {
    d = c;
    return;
  }
  const int da = AlphaOf(d);
  // Alpha 128 over an opaque texel gives 128 + 255 * 127 / 255 = 255, still opaque.
  const int outA = a + da * (255 - a) / 255;
  auto mix = [&](int s, int t) { return (s * a + t * da * (255 - a) / 255) / (outA ? outA : 1); };
  d = MakeRgba(mix(RedOf(c), RedOf(d)), mix(GreenOf(c), GreenOf(d)), mix(BlueOf(c), BlueOf(d)),
               outA);
}

}  // namespace engine
