#include <benchmark/benchmark.h>

#include "engine/audio/AudioSynth.h"

// A music track is synthesised the first time it plays (the frame that starts it waits for
// it); an effect the first time it is heard.
static void BM_SynthesiseTrack(benchmark::State& state) {
  const std::string path = "Music/BGM/bgm_" + std::string(state.range(0) < 10 ? "0" : "") +
                           std::to_string(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::audio::SynthesizeClip(path));
}
BENCHMARK(BM_SynthesiseTrack)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

static void BM_SynthesiseEffect(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::audio::SynthesizeClip("Sound/SE/LevelUp"));
}
BENCHMARK(BM_SynthesiseEffect)->Unit(benchmark::kMicrosecond);
