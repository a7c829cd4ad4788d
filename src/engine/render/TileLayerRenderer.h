#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

/// A grid of tiles drawn as one piece (a Tiled tile layer): only the cells the camera sees
/// are drawn. The object's position is the top-left corner of the grid and rows go down
/// (-y), or with `bottomUp` the bottom-left corner with rows stored from the bottom.
/// Cell values index `tiles` (0 = empty); a tile path ending in '*' picks one of four
/// variants per cell ("Ground/Sand_*" -> "Ground/Sand_0".."Ground/Sand_3"), deterministic
/// by cell, so a large field does not repeat visibly.
class TileLayerRenderer : public Behaviour {
 public:
  int width = 0;                   ///< cells
  int height = 0;                  ///< cells
  float tileSize = 16.0f;          ///< world units per cell
  std::vector<int> cells;          ///< width * height, row by row from the top (or bottom)
  bool bottomUp = false;           ///< rows stored from the bottom, position = bottom-left
  std::vector<std::string> tiles;  ///< resource path of each cell value (index 0 unused)
  int sortingLayer = 0;
  int sortingOrder = 0;
  Color color = Color::White();

  /// The cell `x` from the left and `y` from the top, however the rows are stored.
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (cells.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return 0;
    const int row = bottomUp ? height - 1 - y : y;
    return cells[static_cast<size_t>(row) * width + x];
  }
  /// The grid's top-left corner in the world.
  Vec2 TopLeft() const;
  /// The resource path drawn at a cell (counted from the top; "" for empty), variants
  /// resolved.
  std::string PathAt(int x, int y) const;
};

}  // namespace engine
