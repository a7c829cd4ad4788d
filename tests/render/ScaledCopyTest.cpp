#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/sdl/ScaledCopy.h"

namespace {

using engine::blend::Lanes;
using engine::blend::Tint;

// The start-up checks prove the widest lanes this machine has; the narrower ones (a machine
// without AVX2, the ends of rows) must give the same pixels.
TEST(ScaledCopy, EveryLaneWidthBlendsTheSamePixels) {
  if (!engine::blend::HasAvx2()) GTEST_LOG_(INFO) << "no AVX2 here: SSE2 against scalar only";
  std::mt19937 random(3);
  const Tint tints[] = {{}, {255, 255, 255, 140}, {30, 200, 90, 255}, {250, 7, 128, 33}};
  for (int round = 0; round < 200; ++round) {
    const int n = static_cast<int>(random() % 41);
    std::vector<uint32_t> src(n), dst(n);
    for (int i = 0; i < n; ++i) {
      src[i] = static_cast<uint32_t>(random());
      dst[i] = static_cast<uint32_t>(random());
      // Runs of clear and opaque pixels: the shortcuts of every width.
      if ((i / 8 + round) % 3 == 0) src[i] &= 0x00FFFFFFu;
      if ((i / 8 + round) % 3 == 1 && round % 2) src[i] |= 0xFF000000u;
    }
    const Tint tint = tints[round % 4];
    using Row = void (*)(uint32_t*, const uint32_t*, int, Tint, Lanes);
    const Row rows[] = {
        [](uint32_t* d, const uint32_t* s, int k, Tint t, Lanes l) { engine::blend::PictureRow(d, s, k, t, l); },
        [](uint32_t* d, const uint32_t* s, int k, Tint t, Lanes l) { engine::blend::ScaledRow(d, s, k, t, l); },
        [](uint32_t* d, const uint32_t* s, int k, Tint t, Lanes l) {
          std::vector<uint32_t> ready(s, s + k);  // OverRow takes premultiplied pictures
          engine::blend::Premultiply(ready.data(), ready.size(), t);
          engine::blend::OverRow(d, ready.data(), k, l);
        }};
    for (size_t r = 0; r < std::size(rows); ++r) {
      std::vector<uint32_t> best = dst, sse2 = dst, scalar = dst;
      rows[r](best.data(), src.data(), n, tint, Lanes::Best);
      rows[r](sse2.data(), src.data(), n, tint, Lanes::Sse2);
      rows[r](scalar.data(), src.data(), n, tint, Lanes::Scalar);
      EXPECT_EQ(best, scalar) << "row kind " << r << ", " << n << " pixels";
      EXPECT_EQ(sse2, scalar) << "row kind " << r << ", " << n << " pixels";
    }
  }
}

// The UI's scaled copies skip the renderer only while they are its own to the pixel, for the
// in-memory frame and a window's.
TEST(ScaledCopy, PlannedCopiesAreTheRenderersOwn) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    EXPECT_TRUE(engine::blend::ScaledMatchesSdl(format));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

namespace {

// A copy is made once and kept while it is drawn; copies left undrawn for a while, and every
// copy of a picture whose pixels changed, are dropped.
TEST(ScaledCopy, CopiesAreKeptWhileUsedAndDroppedAfter) {
  const std::vector<uint32_t> picture = {0xFF112233u, 0x80445566u, 0x00778899u, 0xFFAABBCCu};
  engine::blend::ScaledCopies copies;
  const engine::blend::ScaledCopies::Key bar{1, {0, 0, 2, 2}, 5, 3, true, {}};
  const engine::blend::ScaledCopies::Key icon{2, {1, 0, 1, 2}, 4, 4, false, {}};
  const engine::blend::ScaledCopies::Copy* first = &copies.Get(bar, picture.data(), 2);
  copies.Get(icon, picture.data(), 2);
  for (uint64_t f = 0; f < 3 * engine::blend::ScaledCopies::kKeepFrames; ++f) {
    copies.NextFrame();
    EXPECT_EQ(&copies.Get(bar, picture.data(), 2), first);
  }
  EXPECT_EQ(copies.Made(), 2u);
  EXPECT_EQ(copies.Count(), 1u) << "the icon, undrawn for long, is gone";
  // Three rows from two: the row the scaler repeats is kept once.
  EXPECT_EQ(copies.Bytes(), 5u * 2u * 4u);
  copies.Forget(1);
  EXPECT_EQ(copies.Count(), 0u);
  EXPECT_EQ(copies.Bytes(), 0u);
}

}  // namespace
