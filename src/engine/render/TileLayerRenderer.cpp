/*
 * Finds what a cell of the tile grid draws and where the grid's top-left corner lies, for either
 * row order.
 */
#include "engine/render/TileLayerRenderer.h"

#include "engine/Object.h"

namespace engine {

Vec2 TileLayerRenderer::TopLeft() const {
  const Vec2 p = GetObject().Position();
  return bottomUp ? Vec2{p.x, p.y + height * tileSize} : p;
}

std::string TileLayerRenderer::PathAt(int x, int y) const {
  const int v = At(x, y);
  if (v <= 0 || v >= static_cast<int>(tiles.size())) return {};
  const std::string& path = tiles[static_cast<size_t>(v)];
  if (path.empty() || path.back() != '*') return path;
  // Mostly variant 0 and 1, now and then 2 and 3 (the ones with flowers and stones).
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  const uint32_t r = (h >> 8) % 16;
  // r runs 0 to 15: 0-6 give variant 0, 7-12 variant 1, 13-14 variant 2, and 15 alone variant 3.
  const int variant = r < 7 ? 0 : (r < 13 ? 1 : (r < 15 ? 2 : 3));
  return path.substr(0, path.size() - 1) + std::to_string(variant);
}

}  // namespace engine
