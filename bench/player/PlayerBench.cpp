// The character's numbers are read every time the character in the world re-copies its stats,
// the magic totals are rebuilt after every equipment or durability change, and an item's
// description is rebuilt whenever a panel shows it: all of them run on the main thread.
// The character wears twelve magic items with three properties each, on the small test tables
// and a store in a temp folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "PlayerTables.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"

namespace {

using namespace playertest;

const std::vector<AffixRow> kAffixes = {
    {1, "AddStr", 5},
    {2, "AddDex", 4},
    {3, "AddDefense", 7},
    {4, "TakeDefense", 10, 0, "Take"},
    {5, "TakeDamage", 25, 0, "Take"},
    {6, "AddMinDamage", 2},
    {7, "AddMaxDamage", 3},
    {8, "AddHP", 20},
    {9, "TakeHP_Level", 1, 0, "Take", "LV"},
    {10, "AddFireDamage", 3, 7, "Add", "AC"},
    {11, "AddLightRadius", 2},
    {12, "TakeAttackRating", 10, 0, "Take"},
};

std::vector<std::string> Texts() {
  std::vector<std::string> texts = {"ItemLeiXing_9,Sword,,,,", "ItemName_1001,Sword,,,,"};
  for (int kind = 0; kind < 120; ++kind) {
    texts.push_back("AffLeiXingName_" + std::to_string(kind) + ",Property,,,,");
  }
  return texts;
}

ItemPtr Magic(int32_t id, std::vector<int32_t> affixes, int32_t quality = 4) {
  auto record = std::make_shared<ItemsData>();
  record->ItemID = id;
  record->XiYouDu = quality;
  record->ShuLiang = 1;
  record->GuiShuID = 1;
  record->DefenseRandom = 100;
  record->AffixesDatas_Q.emplace();
  for (int32_t a : affixes) record->AffixesDatas_Q->push_back(AffixeData{a, {0}, {0}});
  auto item = std::make_shared<ItemClass>(record);
  record->NaiJiu = item->NaiJiuMax();
  item->GetMiaoShu();
  return item;
}

class BenchCharacter {
 public:
  BenchCharacter() {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    dir_ = std::filesystem::temp_directory_path() /
           ("velmorra-bench-player-" + std::to_string(std::random_device{}()));
    Reset();
    LoadPlayerTables({}, kAffixes, Texts());
    SaveManager::Instance().Open(dir_ / "save.db", "bench", 1000);
    DataManager::Instance().LoadGameDate();
    DataManager::Instance().GetPlayerDate().SetPlayerLevel(10);
    PlayerManager& p = PlayerManager::Instance();
    p.Init();
    const struct {
      int32_t id, side;
    } set[] = {{kSword, 0}, {kShield, 0}, {kHelmet, 0}, {kArmour, 0}, {kGloves, 0}, {kBoots, 0},
               {kBelt6, 0}, {kAmulet, 0}, {kRing, 0},   {kRing, 1},   {kPet, 0},    {kMount, 0}};
    int32_t next = 0;
    for (const auto& s : set) {
      ItemPtr item = Magic(s.id, {1 + next % 12, 1 + (next + 1) % 12, 1 + (next + 2) % 12});
      next += 3;
      p.AddBeiBaoItem(item);
      if (p.UseItem(item, s.side) != 0) throw std::runtime_error("could not wear the set");
    }
  }
  ~BenchCharacter() {
    Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  static void Reset() {
    PlayerManager::ResetInstance();
    ItemManager::ResetInstance();
    AffixesManager::ResetInstance();
    DataManager::ResetInstance();
    SaveManager::ResetInstance();
    LanguageDataManager::ResetInstance();
    ExcelDataManager::ResetInstance();
  }

  std::filesystem::path dir_;
};

void BM_GetAllMagic(benchmark::State& state) {
  BenchCharacter character;
  PlayerManager& p = PlayerManager::Instance();
  for (auto _ : state) {
    p.GetAllMagic();
    benchmark::DoNotOptimize(p.PlayerMagicDic().Count());
  }
}
BENCHMARK(BM_GetAllMagic)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_PlayerDamage(benchmark::State& state) {
  BenchCharacter character;
  PlayerManager& p = PlayerManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(p.PlayerDamage());
}
BENCHMARK(BM_PlayerDamage)->Repetitions(5);

void BM_PlayerDefense(benchmark::State& state) {
  BenchCharacter character;
  PlayerManager& p = PlayerManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(p.PlayerDefense());
}
BENCHMARK(BM_PlayerDefense)->Repetitions(5);

// One call per iteration, alternately taking the weapon off and putting it back on; each
// call rebuilds the totals, writes the record mirrors and saves.
void BM_UseItemWeapon(benchmark::State& state) {
  BenchCharacter character;
  PlayerManager& p = PlayerManager::Instance();
  ItemPtr weapon = p.ZhuangBei_Shou_L();
  for (auto _ : state) {
    if (p.UseItem(weapon, 0) != 0) state.SkipWithError("weapon move refused");
  }
}
BENCHMARK(BM_UseItemWeapon)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_GetMiaoShuRare(benchmark::State& state) {
  BenchCharacter character;
  ItemPtr rare = Magic(kSword, {5, 6, 7, 10, 12, 1}, 5);
  for (auto _ : state) {
    rare->GetMiaoShu();
    benchmark::DoNotOptimize(rare->MiaoShu().size());
  }
}
BENCHMARK(BM_GetMiaoShuRare)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
