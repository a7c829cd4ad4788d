#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// 8-bit RGBA colour packed as 0xRRGGBBAA.
using Rgba = uint32_t;

constexpr Rgba MakeRgba(int r, int g, int b, int a = 255) {
  return (static_cast<Rgba>(r & 255) << 24) | (static_cast<Rgba>(g & 255) << 16) |
         (static_cast<Rgba>(b & 255) << 8) | static_cast<Rgba>(a & 255);
}
constexpr int RedOf(Rgba c) {
  return static_cast<int>((c >> 24) & 255);
}
constexpr int GreenOf(Rgba c) {
  return static_cast<int>((c >> 16) & 255);
}
constexpr int BlueOf(Rgba c) {
  return static_cast<int>((c >> 8) & 255);
}
constexpr int AlphaOf(Rgba c) {
  return static_cast<int>(c & 255);
}

/// A picture in memory: width x height RGBA texels, row by row from the top, and the pivot
/// (the texel the sprite's position maps to; a creature stands on its feet, a tile sits on
/// its centre). One texel is one world unit.
struct Image {
  int width = 0;
  int height = 0;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pivotX(w * 0.5f), pivotY(h * 0.5f), pixels(w * h, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgba At(int x, int y) const { return Inside(x, y) ? pixels[y * width + x] : 0; }
  void Set(int x, int y, Rgba c) {
    if (Inside(x, y)) pixels[y * width + x] = c;
  }
  /// Alpha-blends c over the texel.
  void Blend(int x, int y, Rgba c);
  bool operator==(const Image&) const = default;
};

}  // namespace engine
