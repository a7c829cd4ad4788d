#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sdl/PictureBlend.h"

namespace engine {

/// A picture of 32-bit pixels (alpha in the top byte) kept for the software renderer's copies
/// onto the frame, its rows split into runs: clear pixels are skipped, runs that are opaque
/// throughout copied and the rest blended. Sprites are mostly clear or opaque, so a copy costs
/// a fraction of blending every pixel, and gives the same pixels.
class SpanPicture {
 public:
  SpanPicture(const uint32_t* pixels, int width, int height);

  int Width() const { return w_; }
  int Height() const { return h_; }
  const uint32_t* Row(int y) const { return &px_[static_cast<size_t>(y) * w_]; }

  /// A rectangle in pixels.
  struct Box {
    int x, y, w, h;
  };
  /// Blends the part `from` of the picture onto `frame` (`pitch` pixels a row) with its
  /// top-left at (x, y), keeping inside `area` of the frame; with `blended` false the part is
  /// copied as it is (an opaque picture). The tint applies to blended copies only.
  void Draw(uint32_t* frame, int pitch, const Box& from, int x, int y, const Box& area,
            blend::Tint tint, bool blended) const;

 private:
  struct Span {
    int x, n;
    bool opaque;
  };
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> px_;
  // Per row, the runs of pixels that are not clear, and whether a run is opaque throughout
  // (a plain copy copies those; the rest is blended, the blend itself taking opaque pixels as
  // they are: fewer and longer calls than opaque and translucent pieces apart).
  std::vector<Span> runs_;
  std::vector<uint32_t> rowRuns_;  // the first run of each row, and one past the last row
};

}  // namespace engine
