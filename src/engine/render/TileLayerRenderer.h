#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

/// A grid of tiles drawn as one piece (a Tiled tile layer): only the cells the camera sees
/// are drawn. The object's position is the top-left corner of the grid; rows go down (-y).
/// Cell values index `tiles` (0 = empty); a tile path ending in '*' picks one of four
/// variants per cell ("Tiles/Grass_*" -> "Tiles/Grass_0".."Tiles/Grass_3"), deterministic
/// by cell, so a large field does not repeat visibly.
class TileLayerRenderer : public Behaviour {
 public:
  int width = 0;                   ///< cells
  int height = 0;                  ///< cells
  float tileSize = 16.0f;          ///< world units per cell
  std::vector<int> cells;          ///< width * height, row by row from the top
  std::vector<std::string> tiles;  ///< resource path of each cell value (index 0 unused)
  int sortingLayer = 0;
  int sortingOrder = 0;
  Color color = Color::White();

  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0
                                                       : cells[static_cast<size_t>(y) * width + x];
  }
  /// The resource path drawn at a cell ("" for empty), variants resolved.
  std::string PathAt(int x, int y) const;
};

}  // namespace engine
