/*
 * Finds a picture's runs of pixels with some alpha once, when it is built, and then draws parts of
 * it from those runs. Draw clips the part to the area, finds each row's runs through rowRuns_ and
 * copies or blends what a run shares with the clipped columns. Only the frame's side is clipped,
 * so the part itself must lie inside the picture.
 */
#include "engine/render/sdl/SpanPicture.h"

#include <algorithm>

namespace engine {

SpanPicture::SpanPicture(const uint32_t* pixels, int width, int height)
    : w_(width), h_(height), px_(pixels, pixels + static_cast<size_t>(width) * height) {
  rowRuns_.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < h_; ++y) {
    rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint32_t* row = Row(y);
    for (int x = 0; x < w_;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      int end = x;
      bool opaque = true;
      for (; end < w_ && (row[end] >> 24) != 0; ++end) opaque = opaque && (row[end] >> 24) == 255;
      runs_.push_back({x, end - x, opaque});
      x = end;
    }
  }
  rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
}

void SpanPicture::Draw(uint32_t* frame, int pitch, const Box& from, int x, int y, const Box& area,
                       blend::Tint tint, bool blended) const {
  // The frame's rectangle the part lands on, clipped, in the picture's columns and rows.
  const int left = std::max(x, area.x), right = std::min(x + from.w, area.x + area.w);
  const int top = std::max(y, area.y), bottom = std::min(y + from.h, area.y + area.h);
  if (left >= right || top >= bottom) return;
  // Picture column plus shift is the frame column: with x = 100 and from.x = 8 the shift is 92,
  // and column 8 lands on 100.
  const int sx0 = from.x + left - x, sx1 = from.x + right - x, shift = x - from.x;
  const bool plain = tint.None();
  for (int row = top; row < bottom; ++row) {
    const int sy = from.y + row - y;
    const uint32_t* src = Row(sy);
    uint32_t* dst = frame + static_cast<ptrdiff_t>(row) * pitch;
    if (!blended) {
      std::copy(src + sx0, src + sx1, dst + sx0 + shift);
      continue;
    }
    for (uint32_t i = rowRuns_[sy]; i < rowRuns_[sy + 1]; ++i) {
      const Span& s = runs_[i];
      const int a = std::max(s.x, sx0), b = std::min(s.x + s.n, sx1);
      if (a >= b) continue;
      // A tint changes opaque pixels too, so a tinted run goes through the blend.
      if (s.opaque && plain) {
        std::copy(src + a, src + b, dst + a + shift);
      } else {
        blend::PictureRow(dst + a + shift, src + a, b - a, tint);
      }
    }
  }
}

}  // namespace engine
