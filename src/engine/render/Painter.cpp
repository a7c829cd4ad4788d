/*
 * Paints pixel art into an Image from simple shapes, using only arithmetic on the inputs, so equal
 * calls give equal texels. Shaded shapes work out a brightness per texel and hand it to Plot,
 * which picks a dithered ramp entry; flat shapes write or blend one colour. MakeRamp derives the
 * shades from a single base colour through the HSV helpers. Outline, RimShade and MirrorX read
 * what is already in the image, so they have to run after the shapes they should affect.
 * Image::Set ignores texels outside the picture, so shaded shapes may hang over its edges.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {

namespace {

// Holds each of 0 to 15 once, with neighbouring entries far apart, so thresholds scatter instead
// of forming bands.
constexpr float kBayer[4][4] = {{0.0f, 8.0f, 2.0f, 10.0f},
                                {12.0f, 4.0f, 14.0f, 6.0f},
                                {3.0f, 11.0f, 1.0f, 9.0f},
                                {15.0f, 7.0f, 13.0f, 5.0f}};

// Offsets run from -0.46875 to 0.46875 and sum to zero over a 4x4 tile, so dithering does not
// shift the average brightness. The & 3 also indexes correctly for negative coordinates.
float Dither(int x, int y) {
  return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

// Gives h in [0, 360) and s and v in [0, 1]; alpha is dropped. Greys have no hue and get 0.
void ToHsv(Rgba c, float& h, float& s, float& v) {
  const float r = RedOf(c) / 255.0f, g = GreenOf(c) / 255.0f, b = BlueOf(c) / 255.0f;
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  v = mx;
  s = mx > 0.0f ? d / mx : 0.0f;
  if (d <= 0.0f) {
    h = 0.0f;
  } else if (mx == r) {
    // Adding 6 keeps the fmod argument positive for reds that lean to blue: (g - b) / d = -0.5
    // becomes 5.5, which is 330 degrees.
    h = 60.0f * std::fmod((g - b) / d + 6.0f, 6.0f);
  } else if (mx == g) {
    h = 60.0f * ((b - r) / d + 2.0f);
  } else {
    h = 60.0f * ((r - g) / d + 4.0f);
  }
}

// Moves a hue toward a target hue by up to `amount` degrees the short way round.
float HueToward(float h, float target, float amount) {
  // Gives the signed difference in [-180, 180) for hues in [0, 360). From 350 to 55 it is 65, not
  // -295; with amount 10 the result wraps to 0.
  float d = std::fmod(target - h + 540.0f, 360.0f) - 180.0f;
  d = std::clamp(d, -amount, amount);
  return std::fmod(h + d + 360.0f, 360.0f);
}

}  // namespace

uint32_t ArtRng::Next() {
  // splitmix64: tiny, fast and the same everywhere.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

uint64_t HashText(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended, so the hash does not
  // depend on whether char is signed.
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

float HashNoise(int x, int y, uint32_t seed) {
  // The casts come before the products so that negative coordinates and overflow wrap in a defined
  // way.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so the largest result stays just below 1.
  return (h & 0xFFFFFF) / 16777216.0f;
}

float ValueNoise(float x, float y, float cell, uint32_t seed) {
  const float fx = x / cell, fy = y / cell;
  // floor, not a plain cast, keeps cells even across zero: x = -1 with cell 4 lies in cell -1 at
  // tx = 0.75.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  // The smoothstep weights have zero slope at 0 and 1, so no creases show where cells meet.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
  const float c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Rgba Hsv(float h, float s, float v, int alpha) {
  // The second fmod brings negative hues into range: -30 becomes 330.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f);
  s = std::clamp(s, 0.0f, 1.0f);
  v = std::clamp(v, 0.0f, 1.0f);
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  if (h < 60) {
    r = c, g = x;
  } else if (h < 120) {
    r = x, g = c;
  } else if (h < 180) {
    g = c, b = x;
  } else if (h < 240) {
    g = x, b = c;
  } else if (h < 300) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  // Adding m lifts the channels so that the largest equals v. Hsv(30, 1, 1) has c = 1, x = 0.5, m
  // = 0 and gives 255, 128, 0.
  auto to8 = [m](float f) { return static_cast<int>(std::lround((f + m) * 255.0f)); };
  return MakeRgba(to8(r), to8(g), to8(b), alpha);
}

// Entry 2 keeps the base untouched, alpha included; the other entries are opaque. For v = 0.5 the
// values rise 0.14, 0.31, 0.5, 0.65, 0.83. The constants added to the light entries let even a
// black base get visible highlights.
Ramp MakeRamp(Rgba base) {
  float h, s, v;
  ToHsv(base, h, s, v);
  Ramp ramp;
  // Shadows lean toward violet (250), lights toward warm yellow (55).
  ramp.c[0] = Hsv(HueToward(h, 250.0f, 28.0f), std::min(1.0f, s * 0.9f + 0.15f), v * 0.28f);
  ramp.c[1] = Hsv(HueToward(h, 250.0f, 14.0f), std::min(1.0f, s * 1.0f + 0.06f), v * 0.62f);
  ramp.c[2] = base;
  ramp.c[3] = Hsv(HueToward(h, 55.0f, 10.0f), s * 0.85f, std::min(1.0f, v * 1.18f + 0.06f));
  ramp.c[4] = Hsv(HueToward(h, 55.0f, 18.0f), s * 0.55f, std::min(1.0f, v * 1.3f + 0.18f));
  return ramp;
}

// Blends alpha along with the colour. Keep t within 0 to 1: nothing is clamped, and MakeRgba keeps
// only the low 8 bits of a channel.
Rgba Mix(Rgba a, Rgba b, float t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return MakeRgba(m(RedOf(a), RedOf(b)), m(GreenOf(a), GreenOf(b)), m(BlueOf(a), BlueOf(b)),
                  m(AlphaOf(a), AlphaOf(b)));
}

Rgba WithAlpha(Rgba c, int alpha) {
  return (c & 0xFFFFFF00u) | static_cast<Rgba>(alpha & 255);
}

void Painter::Plot(int x, int y, const Ramp& ramp, float shade) {
  // shade 0..1 maps onto ramp entries 1..4; entry 0 is kept for outlines.
  const float level = 1.0f + std::clamp(shade, 0.0f, 1.0f) * 3.0f + Dither(x, y) * 0.9f;
  // A shade of 0.5 gives level 2.5, which dithering sends to entry 2 on half the texels and 3 on
  // the others. Shades 0 and 1 stay solid, since the offset is below half a level.
  img_.Set(x, y, ramp[static_cast<int>(std::lround(std::clamp(level, 1.0f, 4.0f)))]);
}

void Painter::Blob(float cx, float cy, float rx, float ry, const Ramp& ramp, float lightBias) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  // The direction toward the light, about unit length, with y down: up, left and toward the
  // viewer.
  const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      // Height of the unit sphere above this texel; the test before it keeps the root's argument
      // from going negative.
      const float nz = std::sqrt(1.0f - d);
      const float lit = nx * lx + ny * ly + nz * lz;  // -1..1
      Plot(x, y, ramp, lit * 0.62f + 0.32f + lightBias);
    }
  }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y) {
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f) img_.Blend(x, y, colour);
    }
  }
}

namespace {

// Even-odd scanline fill; calls put(x, y, t) with t the vertical position 0 (top) .. 1.
template <typename Put>
void FillPolygon(const std::vector<std::array<float, 2>>& pts, Put put) {
  if (pts.size() < 3) return;
  float minY = pts[0][1], maxY = pts[0][1];
  for (auto& p : pts) minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
  // At least 1, so a very flat polygon neither divides by zero nor squeezes the gradient into a
  // sliver.
  const float span = std::max(1.0f, maxY - minY);
  std::vector<float> xs;
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
    const float sy = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      const auto& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex lying exactly on the sample line once where the outline
      // passes through it. Horizontal edges never match, so the division below cannot be by zero.
      if ((a[1] <= sy && b[1] > sy) || (b[1] <= sy && a[1] > sy)) {
        xs.push_back(a[0] + (sy - a[1]) / (b[1] - a[1]) * (b[0] - a[0]));
      }
    }
    std::sort(xs.begin(), xs.end());
    // Crossings pair up as entry and exit, which leaves the gaps of a concave shape unpainted. The
    // right end is exclusive: 2.4 to 5.6 fills columns 2 to 5, so adjoining shapes do not paint a
    // shared edge twice.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      for (int x = static_cast<int>(std::lround(xs[i]));
           x < static_cast<int>(std::lround(xs[i + 1])); ++x) {
        put(x, y, (sy - minY) / span);
      }
    }
  }
}

}  // namespace

void Painter::Polygon(const std::vector<std::array<float, 2>>& points, const Ramp& ramp) {
  FillPolygon(points, [&](int x, int y, float t) { Plot(x, y, ramp, 0.85f - t * 0.6f); });
}

void Painter::PolygonFlat(const std::vector<std::array<float, 2>>& points, Rgba colour) {
  FillPolygon(points, [&](int x, int y, float) { img_.Blend(x, y, colour); });
}

void Painter::Box(int x, int y, int w, int h, const Ramp& ramp) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // The order of the tests decides the corners: the top row wins, then the second row and left
      // column, then the dark bottom and right. In a 4x4 box the last row is 3, 1, 1, 1.
      int idx = 2;
      if (j == 0)
        idx = 4;
      else if (j == 1 || i == 0)
        idx = 3;
      else if (j == h - 1 || i == w - 1)
        idx = 1;
      img_.Set(x + i, y + j, ramp[idx]);
    }
  }
}

void Painter::Rect(int x, int y, int w, int h, Rgba colour) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) img_.Blend(x + i, y + j, colour);
  }
}

void Painter::Erase(int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) img_.Set(x + i, y + j, 0);
  }
}

void Painter::EraseEllipse(float cx, float cy, float rx, float ry) {
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y) {
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f) img_.Set(x, y, 0);
    }
  }
}

void Painter::Line(float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  // Discs are stamped at most half a texel apart, so no gaps appear. A line of zero length still
  // gets its disc.
  const int steps = std::max(1, static_cast<int>(std::ceil(len * 2.0f)));
  const float r = std::max(0.5f, thickness * 0.5f);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r));
         ++y) {
      for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r));
           ++x) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        // Set rather than Blend, because overlapping discs would build up a translucent colour.
        if (dx * dx + dy * dy <= r * r + 0.01f) img_.Set(x, y, colour);
      }
    }
  }
}

void Painter::ShadedLine(float x0, float y0, float x1, float y1, float thickness,
                         const Ramp& ramp) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  // Without a length there is no direction to shade across, and the next line would divide by
  // zero.
  if (len <= 0.0f) return;
  const float nx = -(y1 - y0) / len, ny = (x1 - x0) / len;  // across the line
  const float r = std::max(0.5f, thickness * 0.5f);
  const int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - r)),
            bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + r));
  const int by0 = static_cast<int>(std::floor(std::min(y0, y1) - r)),
            by1 = static_cast<int>(std::ceil(std::max(y0, y1) + r));
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      const float along = (px * (x1 - x0) + py * (y1 - y0)) / len;
      // Cuts the ends square, unlike the round ends of Line.
      if (along < -0.01f || along > len + 0.01f) continue;
      const float across = px * nx + py * ny;
      if (std::fabs(across) > r) continue;
      // The side facing the upper-left light is brighter.
      const float side = (nx * -0.6f + ny * -0.8f) * (across / r);
      // On a horizontal line the upper edge gets 0.91 and the lower 0.19. Swapping the end points
      // flips both the normal and across, so the shading stays the same.
      Plot(x, y, ramp, 0.55f + side * 0.45f);
    }
  }
}

void Painter::Outline(Rgba fixedColour) {
  // Neighbours are read from a copy; otherwise fresh outline texels would get outlines of their
  // own.
  const Image src = img_;
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      if (AlphaOf(src.At(x, y)) != 0) continue;
      static constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
      Rgba darkest = 0;
      int best = 1 << 30;
      for (int k = 0; k < 4; ++k) {
        const Rgba n = src.At(x + dx[k], y + dy[k]);
        // Texels below half opacity, such as soft shadows, draw no outline, and neighbours beyond
        // the image read as transparent.
        if (AlphaOf(n) < 128) continue;
        const int lum = RedOf(n) * 3 + GreenOf(n) * 6 + BlueOf(n);
        if (lum < best) best = lum, darkest = n;
      }
      if (best == (1 << 30)) continue;
      img_.Set(x, y,
               fixedColour ? fixedColour : Mix(MakeRamp(darkest)[0], MakeRgba(20, 16, 30), 0.45f));
    }
  }
}

void Painter::RimShade(float amount) {
  const Image src = img_;
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      const Rgba c = src.At(x, y);
      if (AlphaOf(c) == 0) continue;
      // Beyond the image counts as transparent, so shapes touching its right or bottom edge are
      // rimmed too. After Outline, this would darken the outline instead of the shape.
      if (AlphaOf(src.At(x + 1, y)) == 0 || AlphaOf(src.At(x, y + 1)) == 0) {
        img_.Set(x, y, Mix(c, MakeRgba(24, 18, 40, AlphaOf(c)), amount));
      }
    }
  }
}

void Painter::MirrorX() {
  for (int y = 0; y < img_.height; ++y) {
    // Transparent texels are copied as well, replacing whatever was on the right. With an odd
    // width the middle column stays: of 5 columns, 0 and 1 go to 4 and 3.
    for (int x = 0; x < img_.width / 2; ++x) img_.Set(img_.width - 1 - x, y, img_.At(x, y));
  }
}

}  // namespace engine::paint
