#include "engine/render/sdl/FrameVeil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/WorkerPool.h"
#include "engine/render/sdl/VeilKernels.h"

namespace engine::veil {
namespace {

// The columns one light reaches on a row (box-relative, inclusive): [x0, x1], and [i0, i1]
// inside its inner radius, where it is full and no distances are needed (i0 > i1: none).
struct RowLight {
  const Light* light;
  float dy;
  int x0, x1, i0, i1;
};

// False when the light does not reach the row.
bool Cover(const Light& l, int x0Row, int width, float py, RowLight& out) {
  const float dy = py - l.centre.y;
  if (dy * dy >= l.outer * l.outer) return false;
  const float half = std::sqrt(l.outer * l.outer - dy * dy);
  const float innerHalf =
      dy * dy < l.inner * l.inner ? std::sqrt(l.inner * l.inner - dy * dy) : -1.0f;
  out.light = &l;
  out.dy = dy;
  out.x0 = std::max(0, static_cast<int>(std::floor(l.centre.x - half)) - x0Row);
  out.x1 = std::min(width - 1, static_cast<int>(std::ceil(l.centre.x + half)) - x0Row);
  out.i0 = innerHalf < 0
               ? out.x1 + 1
               : std::max(out.x0, static_cast<int>(std::ceil(l.centre.x - innerHalf - 0.5f)) - x0Row);
  out.i1 = innerHalf < 0
               ? out.x1
               : std::min(out.x1, static_cast<int>(std::floor(l.centre.x + innerHalf - 0.5f)) - x0Row);
  return true;
}

// Columns [from, to], inclusive.
struct Span {
  int from, to;
};

// Calls fn(a, b) for the parts of [from, to] outside the sorted, separate spans `skip`.
template <typename Fn>
void Outside(const std::vector<Span>& skip, int from, int to, Fn&& fn) {
  if (from > to) return;
  for (const Span& s : skip) {
    if (s.to < from) continue;
    if (s.from > to) break;
    if (s.from > from) fn(from, s.from - 1);
    from = std::max(from, s.to + 1);
    if (from > to) return;
  }
  if (from <= to) fn(from, to);
}

void Merge(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.from < b.from; });
  size_t n = 0;
  for (const Span& s : spans) {
    if (n > 0 && s.from <= spans[n - 1].to + 1) {
      spans[n - 1].to = std::max(spans[n - 1].to, s.to);
    } else {
      spans[n++] = s;
    }
  }
  spans.resize(n);
}

// One light's factors over its columns of the row, those in `skip` left out.
void ApplyLight(const RowLight& r, int x0Row, const std::vector<Span>& skip, float* keep,
                Level level) {
  const Light& l = *r.light;
  auto ring = [&](int from, int to) {
    Outside(skip, from, to, [&](int a, int b) {
      RingSpan(keep, a, b, x0Row, l.centre.x, r.dy, l.inner, l.outer, l.k, level);
    });
  };
  if (r.i0 > r.i1) {
    ring(r.x0, r.x1);
    return;
  }
  ring(r.x0, r.i0 - 1);
  Outside(skip, r.i0, r.i1, [&](int a, int b) {
    for (int x = a; x <= b; ++x) keep[x] *= 1.0f - l.k;
  });
  ring(r.i1 + 1, r.x1);
}

// Drawn straight onto the frame: the same opacities as the veil picture and the renderer's
// own fill around the box, rows shared out to the worker threads. Each row's pixels depend
// on that row alone, so the picture is the same whatever thread draws which row.
// The leading lights' product of one pair of rows, over the frame's width (1 where none of
// them reaches): their own cleared columns are left out, as they are cleared on the frame too.
struct Lead {
  const std::vector<Light>* lights = nullptr;  // nullptr: no cache
  size_t count = 0;    // veil.lights[0, count) are the leading lights
  float* keep = nullptr;     // w per pair, the pair starting at row `parity` + 2 i at i
  uint8_t* made = nullptr;
  int parity = 0;
};

struct Ctx {
  const Frame& frame;
  const Veil& veil;
  Level level;
  Lead lead;
};

// A thread's own buffers for the rows it draws (a cache line of its own: the threads write them).
struct alignas(64) VeilScratch {
  std::vector<float> keep;
  std::vector<uint8_t> alpha;
  std::vector<RowLight> reach;
  std::vector<Span> clear, lit;
};

uint32_t* FrameRow(const Ctx& v, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(v.frame.pixels) +
                                     static_cast<ptrdiff_t>(y) * v.frame.pitch);
}

// The lights that reach the pair of box rows from `y` on, the columns they reach and the
// columns a full light clears: there the darkness is 0 whatever the other lights do, so
// nothing is computed or blended.
void PlanRows(const Veil& veil, int y, VeilScratch& s) {
  s.reach.clear(), s.clear.clear(), s.lit.clear();
  RowLight r;
  for (const Light& l : veil.lights) {
    const Box& box = veil.box;
    if (!Cover(l, box.x, box.w, box.y + y + 1.0f, r) || r.x0 > r.x1) continue;
    s.reach.push_back(r);
    s.lit.push_back({r.x0, r.x1});
    if (r.i0 <= r.i1 && 1.0f - l.k == 0.0f) s.clear.push_back({r.i0, r.i1});
  }
  Merge(s.lit);
  Merge(s.clear);
}

// The leading lights' product for the pair of rows starting at frame row `row`, made when
// first asked for.
const float* LeadRow(const Ctx& v, int row) {
  const Lead& lead = v.lead;
  const auto pair = static_cast<size_t>((row - lead.parity) / 2);
  float* keep = lead.keep + pair * static_cast<size_t>(v.frame.w);
  if (lead.made[pair]) return keep;
  std::fill(keep, keep + v.frame.w, 1.0f);
  std::vector<RowLight> reach;
  std::vector<Span> clear;
  RowLight r;
  for (size_t i = 0; i < lead.count; ++i) {
    const Light& l = (*lead.lights)[i];
    if (!Cover(l, 0, v.frame.w, row + 1.0f, r) || r.x0 > r.x1) continue;
    reach.push_back(r);
    if (r.i0 <= r.i1 && 1.0f - l.k == 0.0f) clear.push_back({r.i0, r.i1});
  }
  Merge(clear);
  for (const RowLight& each : reach) ApplyLight(each, 0, clear, keep, v.level);
  lead.made[pair] = 1;
  return keep;
}

// The pair of box rows from `y` on: the opacities once, blended on both rows. Where no light
// reaches, the darkness is whole: one opacity.
void VeilRows(const Ctx& v, int y, VeilScratch& s) {
  const Box& box = v.veil.box;
  PlanRows(v.veil, y, s);
  float* keep = s.keep.data();
  if (v.lead.lights) {
    const float* lead = LeadRow(v, box.y + y) + box.x;
    for (const Span& l : s.lit) std::copy(lead + l.from, lead + l.to + 1, keep + l.from);
    for (const RowLight& r : s.reach) {
      if (static_cast<size_t>(r.light - v.veil.lights.data()) >= v.lead.count)
        ApplyLight(r, box.x, s.clear, keep, v.level);
    }
  } else {
    for (const Span& l : s.lit) std::fill(keep + l.from, keep + l.to + 1, 1.0f);
    for (const RowLight& r : s.reach) ApplyLight(r, box.x, s.clear, keep, v.level);
  }
  const float scale = v.veil.darkness * 255.0f;
  const auto unlit = static_cast<uint8_t>(static_cast<uint32_t>(scale + 0.5f));
  const int rows = std::min(2, box.h - y);
  auto blend = [&](int from, int to, const uint8_t* alpha) {
    for (int row = 0; row < rows; ++row) {
      uint32_t* px = FrameRow(v, box.y + y + row) + box.x + from;
      alpha ? BlendRow(px, alpha, to - from + 1, v.veil.rgb, v.level)
            : BlendConstRow(px, to - from + 1, unlit, v.veil.rgb, v.level);
    }
  };
  int x = 0;
  for (const Span& l : s.lit) {
    if (l.from > x) blend(x, l.from - 1, nullptr);
    Outside(s.clear, l.from, l.to, [&](int a, int b) {
      OpacityRow(keep + a, b - a + 1, scale, s.alpha.data() + a, v.level);
      blend(a, b, s.alpha.data() + a);
    });
    x = l.to + 1;
  }
  if (x < box.w) blend(x, box.w - 1, nullptr);
}

// The renderer's fill of the darkness on row y outside the box.
void FillOutside(const Ctx& v, int y) {
  uint32_t* row = FrameRow(v, y);
  const Box& b = v.veil.box;
  if (b.w == 0 || y < b.y || y >= b.y + b.h) {
    FillRow(row, v.frame.w, v.veil.fill, v.level);
    return;
  }
  FillRow(row, b.x, v.veil.fill, v.level);
  FillRow(row + b.x + b.w, v.frame.w - b.x - b.w, v.veil.fill, v.level);
}

constexpr int kRowsPerPart = 16;  // even: a part holds whole pairs of veil rows

}  // namespace

void KeepRow(const std::vector<Light>& lights, int x0Row, int width, float py,
             std::vector<float>& keep, Level level) {
  std::fill(keep.begin(), keep.end(), 1.0f);
  const std::vector<Span> none;
  RowLight r;
  for (const Light& l : lights) {
    if (Cover(l, x0Row, width, py, r)) ApplyLight(r, x0Row, none, keep.data(), level);
  }
}

// Part p fills rows [16p, 16p + 16) around the box and draws the veil's pairs of rows that
// start there.
void DrawOnFrame(const Frame& frame, const Veil& veil, WorkerPool& pool, LeadCache* cache,
                 Level level) {
  const Box& box = veil.box;
  Lead lead;
  if (cache && !veil.lights.empty() && box.w > 0) {
    size_t count = 1;
    while (count < veil.lights.size() && veil.lights[count].centre == veil.lights[0].centre) ++count;
    const std::vector<Light> leading(veil.lights.begin(), veil.lights.begin() + static_cast<ptrdiff_t>(count));
    LeadCache& c = *cache;
    if (leading != c.lead_ || frame.w != c.w_ || frame.h != c.h_ || (box.y & 1) != c.parity_) {
      c.lead_ = leading;
      c.w_ = frame.w, c.h_ = frame.h, c.parity_ = box.y & 1;
      const size_t pairs = static_cast<size_t>(frame.h / 2 + 1);
      c.keep_.resize(pairs * static_cast<size_t>(frame.w));
      c.made_.assign(pairs, 0);
    }
    lead = {&veil.lights, count, c.keep_.data(), c.made_.data(), c.parity_};
  }
  const Ctx v{frame, veil, level, lead};
  std::vector<VeilScratch> scratch(static_cast<size_t>(pool.Slots()));
  for (VeilScratch& s : scratch) {
    s.keep.resize(static_cast<size_t>(box.w));
    s.alpha.resize(static_cast<size_t>(box.w));
  }
  const bool lit = !veil.lights.empty() && box.w > 0;
  pool.Run((frame.h + kRowsPerPart - 1) / kRowsPerPart, [&](int part, int slot) {
    const int y0 = part * kRowsPerPart, y1 = std::min(frame.h, y0 + kRowsPerPart);
    for (int y = y0; y < y1; ++y) {
      FillOutside(v, y);
      const int inBox = y - box.y;
      if (lit && inBox >= 0 && inBox < box.h && inBox % 2 == 0) {
        VeilRows(v, inBox, scratch[static_cast<size_t>(slot)]);
      }
    }
  });
}

}  // namespace engine::veil
