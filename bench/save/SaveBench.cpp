// Saving runs on the main thread after every inventory change, so SaveGameDate must stay
// well inside a frame. Both benchmarks use the full character of the tests, on a store in a
// temp folder with the game's own key-derivation count (derived once, at Open).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "SaveFixtures.h"
#include "engine/Log.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"

namespace {

class BenchStore {
 public:
  BenchStore() {
    dir_ = std::filesystem::temp_directory_path() /
           ("velmorra-bench-" + std::to_string(std::random_device{}()));
    SaveManager::ResetInstance();
    DataManager::ResetInstance();
    SaveManager::Instance().Open(dir_ / "save.db", "vintreq#5580");
    DataManager::Instance().LoadGameDate();
    DataManager::Instance().GetPlayerDate() = savefixtures::FullCharacter(1);
    DataManager::Instance().GetGameDate() = savefixtures::FullAccount(1);
    DataManager::Instance().SaveGameDate();
  }
  ~BenchStore() {
    DataManager::ResetInstance();
    SaveManager::ResetInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

void BM_SaveGameDate(benchmark::State& state) {
  BenchStore store;
  DataManager& data = DataManager::Instance();
  int n = 0;
  for (auto _ : state) {
    data.GetPlayerDate().SetJinBiConst(++n);  // a change, as after an inventory move
    if (data.SaveGameDate() != 0) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveGameDate)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The autosave: the same save, then the journal folded into the store file.
void BM_AutosaveWithCheckpoint(benchmark::State& state) {
  BenchStore store;
  DataManager& data = DataManager::Instance();
  int n = 0;
  for (auto _ : state) {
    data.GetPlayerDate().SetJinBiConst(++n);
    if (data.SaveGameDate() != 0) state.SkipWithError("save failed");
    SaveManager::Instance().Checkpoint();
  }
}
BENCHMARK(BM_AutosaveWithCheckpoint)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_LoadGameDate(benchmark::State& state) {
  BenchStore store;
  DataManager& data = DataManager::Instance();
  for (auto _ : state) {
    data.LoadGameDate();
    benchmark::DoNotOptimize(data.GetPlayerDate().BeiBaoDatas.size());
  }
}
BENCHMARK(BM_LoadGameDate)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
