/*
 * Keeps one blocked flag per cell and derives from the flags a second array of clearances, which
 * path searches compare with a body's radius. Edits touch the flags alone, so the clearances stay
 * as they were until the next bake.
 */
#include "engine/pathfinding/NavGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavGrid::NavGrid(int width, int height, float cellSize, Vec2 origin)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      cellSize_(cellSize > 0.0f ? cellSize : 1.0f),
      origin_(origin),
      blocked_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0),
      clearance_(blocked_.size(), 0.0f) {
  // Clearances start at 0, which would refuse every body with a radius above 0 even on an empty
  // grid.
  Bake();
}

void NavGrid::SetBlocked(int x, int y, bool blocked) {
  if (InBounds(x, y)) blocked_[Index(x, y)] = blocked ? 1 : 0;
}

void NavGrid::BlockRect(Vec2 min, Vec2 max) {
  constexpr float sliver = 1e-3f;
  // The sliver, a thousandth of a cell, absorbs rounding when an edge lies on a cell border: with
  // unit cells from 0, a span of 1 to 3 blocks cells 1 and 2, not 0 or 3.
  const int x0 = static_cast<int>(std::floor((min.x - origin_.x) / cellSize_ + sliver));
  const int y0 = static_cast<int>(std::floor((min.y - origin_.y) / cellSize_ + sliver));
  const int x1 = static_cast<int>(std::ceil((max.x - origin_.x) / cellSize_ - sliver)) - 1;
  const int y1 = static_cast<int>(std::ceil((max.y - origin_.y) / cellSize_ - sliver)) - 1;
  for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) SetBlocked(x, y, true);
  }
}

void NavGrid::CellOf(Vec2 p, int& x, int& y) const {
  // Rounds down, not toward zero, so a point just left of the origin gives -1 and not cell 0.
  x = static_cast<int>(std::floor((p.x - origin_.x) / cellSize_));
  y = static_cast<int>(std::floor((p.y - origin_.y) / cellSize_));
}

Vec2 NavGrid::CenterOf(int x, int y) const {
  return {origin_.x + (static_cast<float>(x) + 0.5f) * cellSize_,
          origin_.y + (static_cast<float>(y) + 0.5f) * cellSize_};
}

void NavGrid::Bake() {
  constexpr int k = kClearanceCells;
  // Distance from a cell centre to the nearest point of a cell (i, j) cells away.
  float offsetDistance[2 * k + 1][2 * k + 1];
  for (int j = -k; j <= k; ++j) {
    for (int i = -k; i <= k; ++i) {
      // The near side of a cell is half a cell closer than its centre: 2 cells away gives 1.5.
      const float dx = std::max(std::fabs(static_cast<float>(i)) - 0.5f, 0.0f);
      const float dy = std::max(std::fabs(static_cast<float>(j)) - 0.5f, 0.0f);
      offsetDistance[j + k][i + k] = std::sqrt(dx * dx + dy * dy) * cellSize_;
    }
  }
  // Cells beyond the scanned window are at least 4.5 cells away, so the cap never overstates the
  // room.
  const float cap = static_cast<float>(k) * cellSize_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float best = cap;
      if (blocked_[Index(x, y)]) {
        best = 0.0f;
      } else {
        for (int j = -k; j <= k; ++j) {
          for (int i = -k; i <= k; ++i) {
            // Outside cells count as blocked, so a free cell on the border gets at most half a
            // cell.
            if ((i || j) && IsBlocked(x + i, y + j)) {
              best = std::min(best, offsetDistance[j + k][i + k]);
            }
          }
        }
      }
      clearance_[Index(x, y)] = best;
    }
  }
}

float NavGrid::Clearance(int x, int y) const {
  return InBounds(x, y) ? clearance_[Index(x, y)] : 0.0f;
}

}  // namespace engine
