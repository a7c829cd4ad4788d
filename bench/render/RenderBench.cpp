#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FieldScene.h"
#include "art/GameArt.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"

// One frame of the field map at 1280x720 with 200 monsters, their floating numbers and the
// darkness mask: the runtime's frame and the drawing, CPU side.
static void FieldFrame(benchmark::State& state, bool headless) {
  setenv("SDL_VIDEODRIVER", headless ? "dummy" : "x11", 1);
  engine::Runtime rt;
  engine::SdlRenderDevice::Options o;
  o.headless = headless;
  o.vsync = false;
  std::unique_ptr<engine::SdlRenderDevice> device;
  try {
    device = std::make_unique<engine::SdlRenderDevice>(o);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  engine::Resources::Instance().SetPictureMaker(&art::Picture);
  fieldscene::Field field =
      fieldscene::Build(rt, static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
  engine::SdlRenderDevice* raw = device.get();
  rt.SetRenderDevice(std::move(device));
  rt.Frame(1.0f / 60);  // warm the caches: textures and text pictures
  int i = 0;
  for (auto _ : state) {
    for (engine::Object* m : field.monsters)
      m->SetPosition(m->Position() + engine::Vec2{(i % 2) ? 0.5f : -0.5f, 0});
    rt.Frame(1.0f / 60);
    ++i;
  }
  state.counters["sprites"] = raw->LastStats().sprites;
  state.counters["texts"] = raw->LastStats().texts;
  state.SetLabel(raw->RendererName());
}

static void BM_FieldFrameSoftware(benchmark::State& state) {
  FieldFrame(state, true);
}
// Args: monsters, spread (half width in world units): 150 puts all of them on screen (the
// worst case), 1200 spreads them over the map as the spawn points do.
BENCHMARK(BM_FieldFrameSoftware)
    ->Args({50, 150})
    ->Args({200, 150})
    ->Args({800, 150})
    ->Args({200, 1200})
    ->Unit(benchmark::kMillisecond);

// The default renderer of a real window (needs a display, e.g. under xvfb-run).
static void BM_FieldFrameWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  FieldFrame(state, false);
}
BENCHMARK(BM_FieldFrameWindow)->Args({200, 150})->Args({200, 1200})->Unit(benchmark::kMillisecond);

// Making the pictures: what a first frame pays once per path.
static void BM_ProceduralPicture(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(art::Make("GuaiWuSprites/Guai_" + std::to_string(1 + n++ % 14)));
  }
}
BENCHMARK(BM_ProceduralPicture);
