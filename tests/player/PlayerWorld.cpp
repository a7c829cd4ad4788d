/*
 * Builds the world the character tests run in: fresh singletons, a scene of player, UI and map
 * objects, the tables, and a save file in a temporary folder. The constructor resets the
 * singletons and makes the scene; a test then calls LoadTables and Start, in that order, before it
 * works with PM. Restart and StartFresh rebuild all this from the remembered rows, the first over
 * the existing save, the second after deleting it.
 */
#include "PlayerWorld.h"

#include <filesystem>

#include "creatures/Player.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "hud/BeiBaoUI.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace playertest {
namespace {

constexpr const char* kPassword = "player-tests";
constexpr int kIterations = 1000;  // few key-derivation rounds keep the many opens quick

void ResetSingletons() {
  PlayerManager::ResetInstance();
  ItemManager::ResetInstance();
  AffixesManager::ResetInstance();
  DataManager::ResetInstance();
  SaveManager::ResetInstance();
  LanguageDataManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  engine::Runtime::ResetInstance();
  engine::Random::Shared().ClearScript();
  engine::Random::Shared().Seed(7);
}

}  // namespace

PlayerWorld::PlayerWorld() {
  ResetSingletons();
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  BuildScene();
}

PlayerWorld::~PlayerWorld() {
  ResetSingletons();
}

// The scene owns these components and the members only point at them. Resetting the runtime leaves
// the pointers stale, so a reset in the middle of a test must be followed by this call.
void PlayerWorld::BuildScene() {
  engine::Scene& scene = engine::Runtime::Instance().StartScene();
  character = scene.CreateObject("Player").AddComponent<Player>();
  hud = scene.CreateObject("PlayerUI").AddComponent<PlayerUIXinXi>();
  engine::Object& panel = scene.CreateObject("BeiBaoUI");
  bag = panel.AddComponent<BeiBaoUI>();
  panel.SetActive(false);
  tishi = scene.CreateObject("TiShiManager").AddComponent<TiShiManager>();
  map = scene.CreateObject("ChangJingManager").AddComponent<ChangJingManager>();
}

void PlayerWorld::LoadTables(const std::vector<ItemRow>& extra,
                             const std::vector<AffixRow>& affixes,
                             const std::vector<std::string>& texts) {
  extraRows = extra;
  affixRows = affixes;
  textRows = texts;
  LoadPlayerTables(extra, affixes, texts);
}

PlayerManager& PlayerWorld::Start(int32_t level) {
  SaveManager::Instance().Open(dir.Path() / "save.db", kPassword, kIterations);
  DataManager::Instance().LoadGameDate();
  // Set between loading the save and Init, so the loaded data already carries the level when the
  // character starts. Zero or less keeps the level the save holds.
  if (level > 0) DataManager::Instance().GetPlayerDate().SetPlayerLevel(level);
  PlayerManager::Instance().Init();
  return PlayerManager::Instance();
}

void PlayerWorld::Restart() {
  ResetSingletons();
  BuildScene();
  // Passes copies, as LoadTables assigns its arguments to these same members.
  LoadTables(std::vector<ItemRow>(extraRows), std::vector<AffixRow>(affixRows),
             std::vector<std::string>(textRows));
  Start();
}

PlayerManager& PlayerWorld::StartFresh(int32_t level) {
  // The managers go first, so that no SaveManager is still using the save when its files are
  // deleted.
  ResetSingletons();
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    std::filesystem::remove_all(entry.path());
  }
  BuildScene();
  LoadTables(std::vector<ItemRow>(extraRows), std::vector<AffixRow>(affixRows),
             std::vector<std::string>(textRows));
  return Start(level);
}

ItemPtr PlayerWorld::Make(int32_t id, int32_t count, std::vector<int32_t> prefixes,
                          int32_t naiJiu) {
  auto record = std::make_shared<ItemsData>();
  record->ItemID = id;
  record->XiYouDu = prefixes.empty() ? 1 : 4;
  record->ShuLiang = count;
  record->GuiShuID = 1;
  record->DefenseRandom = 100;
  if (!prefixes.empty()) {
    record->AffixesDatas_Q.emplace();
    for (int32_t affix : prefixes) record->AffixesDatas_Q->push_back(AffixeData{affix, {0}, {0}});
  }
  auto item = std::make_shared<ItemClass>(record);
  // The maximum comes from the item, so the item has to exist first. Zero is kept and makes a
  // broken item; only a negative value means full.
  record->NaiJiu = naiJiu >= 0 ? naiJiu : item->NaiJiuMax();
  item->GetMiaoShu();  // the description saw the record before its durability was set
  return item;
}

ItemPtr PlayerWorld::Give(int32_t id, int32_t count, std::vector<int32_t> prefixes,
                          int32_t naiJiu) {
  ItemPtr item = Make(id, count, std::move(prefixes), naiJiu);
  EXPECT_TRUE(PM().AddBeiBaoItem(item));
  return item;
}

// The inventory must have room for this many entries: a refused sword adds nothing, and the loop
// ends only when the count is reached. An inventory already that large is left alone.
void PlayerWorld::FillInventory(int32_t entries) {
  while (static_cast<int32_t>(PM().InventoryList().size()) < entries) Give(kSword);
}

// Looks the singleton up on each call; a reference kept from before Restart or StartFresh no
// longer holds.
PlayerManager& PlayerWorld::PM() {
  return PlayerManager::Instance();
}

}  // namespace playertest
