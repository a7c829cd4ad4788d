/*
 * Draws parts of a picture quickly by finding its non-transparent stretches once, at construction.
 * Each row has spans, split where opaque meets translucent, and runs, which join touching spans.
 * Draw clips the part to the area, then copies or blends stretch by stretch. It clips to neither
 * frame nor picture, so the area must lie within the frame and the part within the picture.
 */
#include "engine/render/SpanPicture.h"

#include <algorithm>

namespace engine {

SpanPicture::SpanPicture(const uint32_t* pixels, int width, int height)
    : w_(width), h_(height), px_(pixels, pixels + static_cast<size_t>(width) * height) {
  rowSpans_.reserve(static_cast<size_t>(height) + 1);
  rowRuns_.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < h_; ++y) {
    rowSpans_.push_back(static_cast<uint32_t>(spans_.size()));
    rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint32_t* row = Row(y);
    for (int x = 0; x < w_;) {
      const uint32_t a = row[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      const bool opaque = a == 255;
      int end = x + 1;
      while (end < w_ && (row[end] >> 24) != 0 && ((row[end] >> 24) == 255) == opaque) ++end;
      spans_.push_back({x, end - x, opaque});
      // Alphas 0, 255, 255, 128 give two spans but one run of 3. The first check stops a run from
      // joining one of the row above that ended at the same column.
      if (runs_.size() > rowRuns_.back() && runs_.back().x + runs_.back().n == x) {
        runs_.back().n += end - x;
      } else {
        runs_.push_back({x, end - x, false});
      }
      x = end;
    }
  }
  // A closing entry, so that rows[sy + 1] also exists for the last row.
  rowSpans_.push_back(static_cast<uint32_t>(spans_.size()));
  rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
}

void SpanPicture::Draw(uint32_t* frame, int pitch, const Box& from, int x, int y, const Box& area,
                       blend::Tint tint, bool blended) const {
  // The frame's rectangle the part lands on, clipped, in the picture's columns and rows.
  const int left = std::max(x, area.x), right = std::min(x + from.w, area.x + area.w);
  const int top = std::max(y, area.y), bottom = std::min(y + from.h, area.y + area.h);
  if (left >= right || top >= bottom) return;
  const int sx0 = from.x + left - x, sx1 = from.x + right - x, shift = x - from.x;
  const bool plain = tint.None();
  for (int row = top; row < bottom; ++row) {
    const int sy = from.y + row - y;
    const uint32_t* src = Row(sy);
    // The pitch counts pixels, not bytes.
    uint32_t* dst = frame + static_cast<ptrdiff_t>(row) * pitch;
    if (!blended) {
      std::copy(src + sx0, src + sx1, dst + sx0 + shift);
      continue;
    }
    // A tint changes opaque pixels too, so only untinted drawing can use the spans that are
    // copied.
    const std::vector<Span>& list = plain ? spans_ : runs_;
    const std::vector<uint32_t>& rows = plain ? rowSpans_ : rowRuns_;
    for (uint32_t i = rows[sy]; i < rows[sy + 1]; ++i) {
      const Span& s = list[i];
      const int a = std::max(s.x, sx0), b = std::min(s.x + s.n, sx1);
      if (a >= b) continue;
      if (s.opaque) {
        std::copy(src + a, src + b, dst + a + shift);
      } else {
        blend::PictureRow(dst + a + shift, src + a, b - a, tint);
      }
    }
  }
}

}  // namespace engine
