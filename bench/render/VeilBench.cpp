#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdint>
#include <vector>

#include "engine/WorkerPool.h"
#include "engine/render/sdl/FrameVeil.h"
#include "engine/render/sdl/VeilKernels.h"

// The darkness veil alone on a 1280 x 720 frame, lit as the game's field at night: the
// camera's ring (full inside 350 pixels, dark from 500) and its halo at the centre, a gate's
// light apart, so the veil is computed in place every frame.
namespace {

namespace veil = engine::veil;

constexpr int kW = 1280, kH = 720;

veil::Veil FieldVeil() {
  veil::Veil v{{{{640.4f, 360.6f}, 350, 500, 1.0f}, {{640.4f, 360.6f}, 0, 500, 0.3f},
                {{1050.0f, 180.0f}, 50, 230, 0.8f}},
               {0, 0, kW, kH}, 0.63f, 0x141326u, 0xA1141326u};
  // The box of the lights' squares on the screen, as the device takes it.
  int x0 = kW, y0 = kH, x1 = 0, y1 = 0;
  for (const veil::Light& l : v.lights) {
    const int r = static_cast<int>(l.outer);
    x0 = std::min(x0, std::max(0, static_cast<int>(l.centre.x) - r));
    y0 = std::min(y0, std::max(0, static_cast<int>(l.centre.y) - r));
    x1 = std::max(x1, std::min(kW, static_cast<int>(l.centre.x) + r + 2));
    y1 = std::max(y1, std::min(kH, static_cast<int>(l.centre.y) + r + 2));
  }
  v.box = {x0, y0, x1 - x0, y1 - y0};
  return v;
}

veil::Level LevelArg(const benchmark::State& state) {
  return static_cast<veil::Level>(state.range(0));
}

// The way before: the renderer's fill around the box, then every pixel of the box, each pair
// of rows' opacities from the whole row.
void BM_VeilWholeRows(benchmark::State& state) {
  const veil::Level level = LevelArg(state);
  if (!veil::Runs(level)) return state.SkipWithError("not on this processor");
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  const veil::Veil v = FieldVeil();
  const veil::Box& b = v.box;
  std::vector<float> keep(static_cast<size_t>(b.w));
  std::vector<uint8_t> alpha(keep.size());
  for (auto _ : state) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0x14, 0x13, 0x26, 0xA1);
    const SDL_Rect around[4] = {{0, 0, kW, b.y}, {0, b.y + b.h, kW, kH - b.y - b.h},
                                {0, b.y, b.x, b.h}, {b.x + b.w, b.y, kW - b.x - b.w, b.h}};
    for (const SDL_Rect& r : around) {
      if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderFlush(renderer);
    for (int y = 0; y < b.h; y += 2) {
      veil::KeepRow(v.lights, b.x, b.w, b.y + y + 1.0f, keep, level);
      veil::OpacityRow(keep.data(), b.w, v.darkness * 255.0f, alpha.data(), level);
      for (int row = y; row < std::min(b.h, y + 2); ++row) {
        auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) +
                                               (b.y + row) * frame->pitch) + b.x;
        veil::BlendRow(px, alpha.data(), b.w, v.rgb, level);
      }
    }
    benchmark::DoNotOptimize(frame->pixels);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
}
// Arg: the loops' level (0 plain, 1 SSE2, 2 AVX2).
BENCHMARK(BM_VeilWholeRows)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The way now: the fill and the veil straight onto the frame, cleared and unlit spans skipped,
// rows shared out to `workers` threads beside the caller. The third argument leaves the
// workers idle that many microseconds before each frame's veil (untimed), as the rest of a
// frame does: they have to wake up for it.
void BM_VeilOnFrame(benchmark::State& state) {
  const veil::Level level = LevelArg(state);
  if (!veil::Runs(level)) return state.SkipWithError("not on this processor");
  std::vector<uint32_t> frame(static_cast<size_t>(kW) * kH, 0xff406030u);
  engine::WorkerPool pool(static_cast<int>(state.range(1)));
  const auto idle = std::chrono::microseconds(state.range(2));
  const veil::Veil v = FieldVeil();
  veil::LeadCache cache;
  for (auto _ : state) {
    if (idle.count() > 0) std::this_thread::sleep_for(idle);
    const auto start = std::chrono::steady_clock::now();
    veil::DrawOnFrame({frame.data(), kW * 4, kW, kH}, v, pool, state.range(3) ? &cache : nullptr,
                      level);
    benchmark::DoNotOptimize(frame.data());
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
// Args: the loops' level (0 plain, 1 SSE2, 2 AVX2), worker threads, idle microseconds, and
// whether the camera's lights are kept from frame to frame (a LeadCache).
BENCHMARK(BM_VeilOnFrame)
    ->Args({0, 0, 0, 0})
    ->Args({1, 0, 0, 0})
    ->Args({2, 0, 0, 0})
    ->Args({0, 4, 0, 0})
    ->Args({1, 4, 0, 0})
    ->Args({2, 4, 0, 0})
    ->Args({2, 1, 3000, 0})
    ->Args({2, 2, 3000, 0})
    ->Args({2, 4, 3000, 0})
    ->Args({1, 0, 0, 1})
    ->Args({2, 0, 0, 1})
    ->Args({2, 4, 0, 1})
    ->Args({2, 4, 3000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace

namespace {
// What handing out a job costs: 45 empty parts, the veil's count on a 720-row frame.
void BM_WorkerPoolRun(benchmark::State& state) {
  engine::WorkerPool pool(static_cast<int>(state.range(0)));
  std::vector<int> hits(64);
  for (auto _ : state) {
    pool.Run(45, [&](int, int slot) { ++hits[static_cast<size_t>(slot) * 8]; });
  }
  state.counters["caller_share"] = static_cast<double>(hits[0]) / (45.0 * state.iterations());
}
BENCHMARK(BM_WorkerPoolRun)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
