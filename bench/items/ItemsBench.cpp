// Loot costs on the real content: a monster's drop (items built), one rare affix roll, and
// rebuilding an item from its saved record.

#include <benchmark/benchmark.h>

#include "data/ExcelDataManager.h"
#include "engine/Random.h"
#include "items/AffixesManager.h"
#include "items/ItemClass.h"
#include "items/ItemManager.h"

namespace {

void LoadOnce() {
  static const bool loaded = [] {
    ExcelDataManager::Instance().Load(VELMORRA_CONTENT_DIR);
    ItemManager::Instance().Init();
    AffixesManager::Instance().Init();
    return true;
  }();
  (void)loaded;
}

void BM_DiaoLuoItem30(benchmark::State& state) {
  LoadOnce();
  engine::Random::Shared().Seed(1);
  ItemManager& manager = ItemManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(manager.DiaoLuoItem(30));
}
BENCHMARK(BM_DiaoLuoItem30);

void BM_GetAffixesRare(benchmark::State& state) {
  LoadOnce();
  engine::Random::Shared().Seed(1);
  const AffixesManager& affixes = AffixesManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(affixes.GetAffixes(5, 9, 30));
}
BENCHMARK(BM_GetAffixesRare);

void BM_ItemClassRebuild(benchmark::State& state) {
  LoadOnce();
  engine::Random::Shared().Seed(1);
  // A rare long sword of quality level 30 with six affixes, as loaded from a save.
  ItemsDataPtr record;
  do {
    record = ItemClass(1040, 5, 1).ItemsData();
  } while (record->XiYouDu != 5 ||
           record->AffixesDatas_Q->size() + record->AffixesDatas_H->size() < 6);
  for (auto _ : state) {
    ItemClass item(record);
    benchmark::DoNotOptimize(item.NaiJiuMax());
  }
}
BENCHMARK(BM_ItemClassRebuild);

}  // namespace
