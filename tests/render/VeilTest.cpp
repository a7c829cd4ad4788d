#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/WorkerPool.h"
#include "engine/render/sdl/FrameVeil.h"
#include "engine/render/sdl/VeilKernels.h"

namespace veil = engine::veil;
using veil::Level;

namespace {

std::vector<Level> WideLevels() {
  std::vector<Level> out;
  for (Level l : {Level::Sse2, Level::Avx2}) {
    if (veil::Runs(l)) out.push_back(l);
  }
  return out;
}

const char* Name(Level l) { return l == Level::Avx2 ? "avx2" : l == Level::Sse2 ? "sse2" : "scalar"; }

// Frame pixels with every channel value, and some at random.
std::vector<uint32_t> Pixels(size_t n, std::mt19937& rng) {
  std::vector<uint32_t> px(n);
  for (size_t i = 0; i < n; ++i) px[i] = i < 256 ? static_cast<uint32_t>(i) * 0x01010101u : rng();
  return px;
}

}  // namespace

// The wide loops stand in for the plain ones only if they give the same bits on every lane and
// in the tails (lengths that are not a multiple of four or eight, odd starts).
TEST(Veil, EveryWidthOfEveryLoopGivesThePlainLoopsBits) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (Level level : WideLevels()) {
    SCOPED_TRACE(Name(level));
    struct Ring {
      float centreX, dy, inner, outer, k;
    };
    for (const Ring& r : {Ring{250.3f, 17.5f, 350.0f, 500.0f, 1.0f}, Ring{40.0f, 0.5f, 0.0f, 100.0f, 0.3f},
                          Ring{-3.7f, 45.0f, 10.0f, 46.0f, 0.8f}, Ring{20.0f, 2.0f, 30.0f, 30.0f, 1.0f}}) {
      for (int from : {0, 3}) {
        for (int to : {0, 6, 30, 218}) {
          std::vector<float> plain(240), wide;
          for (float& v : plain) v = unit(rng);
          wide = plain;
          veil::RingSpan(plain.data(), from, to, -20, r.centreX, r.dy, r.inner, r.outer, r.k, Level::Scalar);
          veil::RingSpan(wide.data(), from, to, -20, r.centreX, r.dy, r.inner, r.outer, r.k, level);
          EXPECT_EQ(0, std::memcmp(plain.data(), wide.data(), plain.size() * 4)) << r.centreX << " " << from << " " << to;
        }
      }
    }
    std::vector<float> keep(1001);
    for (float& v : keep) v = unit(rng) * 1.02f;
    keep[0] = 0.0f, keep[1] = 1.0f;
    for (float scale : {0.0f, 171.3f, 255.0f}) {
      std::vector<uint8_t> plain(keep.size()), wide(keep.size());
      veil::OpacityRow(keep.data(), 1001, scale, plain.data(), Level::Scalar);
      veil::OpacityRow(keep.data(), 1001, scale, wide.data(), level);
      EXPECT_EQ(plain, wide) << scale;
    }
    // Every opacity over every frame value, opacities 0 and 255 in whole groups and mixed.
    const std::vector<uint32_t> frame = Pixels(256 * 256 + 13, rng);
    std::vector<uint8_t> alpha(frame.size());
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(i < 65536 ? i / 256 : rng());
    for (uint32_t rgb : {0x000000u, 0x141326u, 0xffffffu}) {
      std::vector<uint32_t> plain = frame, wide = frame;
      veil::BlendRow(plain.data(), alpha.data(), static_cast<int>(frame.size()), rgb, Level::Scalar);
      veil::BlendRow(wide.data(), alpha.data(), static_cast<int>(frame.size()), rgb, level);
      EXPECT_EQ(plain, wide) << std::hex << rgb;
      for (int a = 0; a < 256; a += 1) {
        std::vector<uint32_t> p(frame.begin(), frame.begin() + 269), c = p, f = p, g = p;
        const std::vector<uint8_t> same(p.size(), static_cast<uint8_t>(a));
        veil::BlendRow(p.data(), same.data(), 269, rgb, Level::Scalar);
        veil::BlendConstRow(c.data(), 269, static_cast<uint8_t>(a), rgb, level);
        ASSERT_EQ(p, c) << "one opacity " << a;
        const uint32_t argb = (static_cast<uint32_t>(a) << 24) | rgb;
        veil::FillRow(f.data(), 269, argb, Level::Scalar);
        veil::FillRow(g.data(), 269, argb, level);
        ASSERT_EQ(f, g) << "fill at " << a;
      }
    }
  }
}

// The veil drawn onto the frame (spans skipped where a full light clears it or no light
// reaches, rows shared out to threads, the camera's lights kept from frame to frame) against
// the plain loops over every pixel: each pair of rows' opacities from KeepRow, blended by the
// plain loop, the plain fill around the box.
TEST(Veil, TheVeilOnTheFrameIsThePlainLoopsWhateverTheThreadsAndTheCache) {
  constexpr int kW = 320, kH = 181;
  std::mt19937 rng(3);
  const std::vector<uint32_t> start = Pixels(static_cast<size_t>(kW) * kH, rng);
  struct Frame {
    const char* what;
    std::vector<veil::Light> lights;
    veil::Box box;
  };
  const veil::Light ring{{150.4f, 90.6f}, 60, 90, 1.0f}, halo{{150.4f, 90.6f}, 0, 90, 0.3f};
  // Frames in a row, as the game draws them: what the cache kept must never show.
  const std::vector<Frame> frames = {
      // The camera's ring (full inside) with its halo and a gate's light apart, overlapping.
      {"ring, halo, gate", {ring, halo, {{262.0f, 40.0f}, 10, 46, 0.8f}}, {59, 0, 250, 181}},
      {"the gate moved", {ring, halo, {{290.5f, 120.0f}, 10, 46, 0.8f}}, {59, 0, 261, 181}},
      {"rows paired the other way", {ring, halo, {{200.0f, 60.0f}, 10, 46, 0.8f}}, {59, 1, 183, 180}},
      {"the camera moved", {{{140.0f, 95.0f}, 60, 90, 1.0f}, halo, {{200.0f, 60.0f}, 10, 46, 0.8f}}, {49, 0, 213, 181}},
      // Two full lights overlapping, one cut by the box's edges; a weak one inside them.
      {"full lights", {{{20.5f, 30.5f}, 25, 40, 1.0f}, {{55.0f, 50.0f}, 20, 30, 1.0f}, {{40.0f, 40.0f}, 5, 60, 0.5f}},
       {0, 0, 101, 101}},
      {"no full light", {{{200.0f, 100.0f}, 10, 50, 0.9f}}, {149, 49, 103, 103}},
  };
  auto plain = [&](const veil::Veil& v) {
    const veil::Box& b = v.box;
    std::vector<uint32_t> px = start;
    std::vector<float> keep(static_cast<size_t>(b.w));
    std::vector<uint8_t> alpha(keep.size());
    for (int y = 0; y < kH; ++y) {
      uint32_t* row = &px[static_cast<size_t>(y) * kW];
      const bool inBox = y >= b.y && y < b.y + b.h;
      veil::FillRow(row, inBox ? b.x : kW, v.fill, Level::Scalar);
      if (!inBox) continue;
      veil::FillRow(row + b.x + b.w, kW - b.x - b.w, v.fill, Level::Scalar);
      const int pairStart = y - ((y - b.y) & 1);
      veil::KeepRow(v.lights, b.x, b.w, pairStart + 1.0f, keep, Level::Scalar);
      veil::OpacityRow(keep.data(), b.w, v.darkness * 255.0f, alpha.data(), Level::Scalar);
      veil::BlendRow(row + b.x, alpha.data(), b.w, v.rgb, Level::Scalar);
    }
    return px;
  };
  std::vector<Level> levels = WideLevels();
  levels.push_back(Level::Scalar);
  for (Level level : levels) {
    for (int workers : {0, 3}) {
      engine::WorkerPool pool(workers);
      veil::LeadCache cache;
      for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        const veil::Veil v{f.lights, f.box, 0.63f, 0x141326u, 0xA0141326u};
        const std::vector<uint32_t> expect = plain(v);
        for (veil::LeadCache* kept : {static_cast<veil::LeadCache*>(nullptr), &cache, &cache}) {
          std::vector<uint32_t> px = start;
          veil::DrawOnFrame({px.data(), kW * 4, kW, kH}, v, pool, kept, level);
          EXPECT_EQ(expect, px) << Name(level) << ", " << workers << " workers, "
                                << (kept ? "cache" : "no cache");
        }
      }
    }
  }
}
