#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

/// The walkable cells of a map for path finding: a grid of square cells of `cellSize` world
/// units whose cell (0, 0) has its lower-left corner at `origin` (x right, y up). After
/// changing cells call Bake(), which measures each free cell's clearance: how far its centre
/// is from the nearest blocked cell or the grid's edge (up to a few cells), so a body of a
/// given radius keeps off walls.
class NavGrid {
 public:
  /// Clearance is measured up to this many cells; wider bodies than that are not supported.
  static constexpr int kClearanceCells = 4;

  NavGrid(int width, int height, float cellSize, Vec2 origin = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  float CellSize() const { return cellSize_; }
  Vec2 Origin() const { return origin_; }

  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  /// Out of bounds counts as blocked.
  bool IsBlocked(int x, int y) const { return !InBounds(x, y) || blocked_[Index(x, y)] != 0; }
  void SetBlocked(int x, int y, bool blocked);
  /// Blocks every cell that the rectangle [min, max] overlaps by more than a sliver.
  void BlockRect(Vec2 min, Vec2 max);

  /// The cell containing a world point (may be out of bounds).
  void CellOf(Vec2 p, int& x, int& y) const;
  Vec2 CenterOf(int x, int y) const;

  /// Measures the clearance of every cell; call after the last change.
  void Bake();
  /// Distance in world units from the cell's centre to the nearest blocked cell (0 for a
  /// blocked cell, at most kClearanceCells cells).
  float Clearance(int x, int y) const;
  /// Free and with room for a body of that radius.
  bool Passable(int x, int y, float radius) const {
    return !IsBlocked(x, y) && clearance_[Index(x, y)] >= radius;
  }

  int Index(int x, int y) const { return y * width_ + x; }

 private:
  int width_;
  int height_;
  float cellSize_;
  Vec2 origin_;
  std::vector<uint8_t> blocked_;
  std::vector<float> clearance_;
};

}  // namespace engine
