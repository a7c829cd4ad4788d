#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine::paint {

/// Deterministic generator for the art: the same seed gives the same picture on every run
/// and machine (no engine::Random, whose state the game owns).
class ArtRng {
 public:
  explicit ArtRng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint32_t Next();
  /// Uniform in [0, n).
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  /// Uniform in [lo, hi].
  float Range(float lo, float hi) { return lo + (hi - lo) * (Next() / 4294967295.0f); }
  bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

 private:
  uint64_t state_;
};

/// FNV-1a of the text: the seed of a path's picture.
uint64_t HashText(std::string_view text);
/// A stable per-texel hash in [0, 1).
float HashNoise(int x, int y, uint32_t seed);
/// Smooth value noise in [0, 1) with cells of `cell` texels.
float ValueNoise(float x, float y, float cell, uint32_t seed);

/// Five shades of one colour, darkest first, hue-shifted the way pixel artists do (shadows
/// toward blue-violet, lights toward warm yellow). Index 2 is the base colour.
struct Ramp {
  std::array<Rgba, 5> c{};
  Rgba operator[](int i) const { return c[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
};
Ramp MakeRamp(Rgba base);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, int alpha);
/// Colour from hue (degrees), saturation and value in [0, 1].
Rgba Hsv(float hueDeg, float sat, float val, int alpha = 255);

/// Drawing into an Image. Shaded shapes are lit from the upper left and quantised to the
/// ramp with ordered dithering, which gives the pixel-art look without hand-drawn frames.
class Painter {
 public:
  explicit Painter(Image& image) : img_(image) {}

  /// An ellipsoid: spherical shading over the ramp.
  void Blob(float cx, float cy, float rx, float ry, const Ramp& ramp, float lightBias = 0.0f);
  /// A flat ellipse in one colour (shadows, eyes, highlights).
  void Ellipse(float cx, float cy, float rx, float ry, Rgba colour);
  /// A convex or concave polygon, filled with a vertical gradient over the ramp (top lighter).
  void Polygon(const std::vector<std::array<float, 2>>& points, const Ramp& ramp);
  void PolygonFlat(const std::vector<std::array<float, 2>>& points, Rgba colour);
  /// A rectangle with a lit top edge and shaded bottom (planks, blades, bricks).
  void Box(int x, int y, int w, int h, const Ramp& ramp);
  void Rect(int x, int y, int w, int h, Rgba colour);
  /// A line of the given thickness with round ends.
  void Line(float x0, float y0, float x1, float y1, float thickness, Rgba colour);
  /// A line shaded across its width (sword blades, staffs).
  void ShadedLine(float x0, float y0, float x1, float y1, float thickness, const Ramp& ramp);
  void Dot(int x, int y, Rgba colour) { img_.Blend(x, y, colour); }
  /// Makes texels transparent again (holes in rings, cut-off domes).
  void Erase(int x, int y, int w, int h);
  void EraseEllipse(float cx, float cy, float rx, float ry);

  /// A one-texel outline around every opaque texel: the neighbour's darkest shade (a
  /// "selective" outline) or the given colour when it is not zero.
  void Outline(Rgba fixedColour = 0);
  /// Darkens the lower-right rim of opaque texels slightly for depth.
  void RimShade(float amount);
  /// Mirrors the left half onto the right half (symmetric icons and faces).
  void MirrorX();

  Image& Target() { return img_; }

 private:
  void Plot(int x, int y, const Ramp& ramp, float shade);
  Image& img_;
};

}  // namespace engine::paint
