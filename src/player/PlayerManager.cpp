/*
 * Holds the running character: its record, its class row, the worn items and the belt and
 * inventory lists. Until Init runs, the object reads a detached record and an empty class row.
 * Init points it at DataManager's record, installs the item services and the description builder,
 * and rebuilds the items from their records. Later calls change the record through its setters;
 * attribute points and gold are saved at once, while the HP, MP and experience methods do not
 * save.
 */
#include "player/PlayerManager.h"

#include <algorithm>
#include <stdexcept>

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/LevelUpNeedEXP.h"
#include "data/rows/PlayerData.h"
#include "engine/Log.h"
#include "items/ItemMiaoShu.h"
#include "items/ItemServices.h"
#include "player/PlayerItemMiaoShu.h"
#include "player/PlayerLinks.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "ui/TiShiManager.h"

namespace {

// Created by the first Instance() call and destroyed by ResetInstance(), so a reference taken
// before a reset must not be used after it.
std::unique_ptr<PlayerManager> instance;

// Gives playerExcelData something to point at while no class is known, so that it is not null.
const tables::PlayerData kNoClass{};

// What items ask of the rest of the game, answered by the character's state.
class PlayerItemServices : public ItemServices {
 public:
  int64_t PlayerJinBi() const override { return PlayerManager::Instance().PlayerJinBi(); }
  void RemoveJinBi(int64_t amount) override {
    PlayerManager::Instance().RemoveJinBi(static_cast<int32_t>(amount));
  }
  void SaveGameDate() override { DataManager::Instance().SaveGameDate(); }
  void RefreshNaiJiuTiShi() override { playerlinks::SetNaiJiuTiShi(); }
  // A hatched egg changes the inventory picture and the pet (which the character re-reads).
  void RefreshAfterFuHua() override {
    playerlinks::ShuaXinBeiBao();
    playerlinks::PlayerGetPlayerDate();
  }
};

// Install takes no ownership, so this object and the builder below live at file scope, and the
// PlayerManager destructor uninstalls them.
PlayerItemServices itemServices;
const PlayerItemMiaoShu miaoShuBuilder;

float LoadThreshold(SaveManager& store, const char* key) {
  return store.LoadFloat(key, 0.5f);
}

// Turns the item constructor's invalid_argument into a ContentError that names the place, as in
// "character record, belt: ...", so code that handles bad content also handles a broken record.
ItemPtr Rebuild(const ItemsDataPtr& record, const char* where) {
  try {
    return std::make_shared<ItemClass>(record);
  } catch (const std::invalid_argument& e) {
    throw ContentError({std::string("character record, ") + where + ": " + e.what()});
  }
}

}  // namespace

// Creates the object on first use but does not initialise it; Init is a separate call.
PlayerManager& PlayerManager::Instance() {
  if (!instance) instance = std::make_unique<PlayerManager>();
  return *instance;
}

void PlayerManager::ResetInstance() {
  instance.reset();
}

PlayerManager::PlayerManager() : playerDate(&detachedRecord), playerExcelData(&kNoClass) {}

PlayerManager::~PlayerManager() {
  // An object whose Init never got as far as installing anything leaves the installed services and
  // builder alone.
  if (initialised) {
    ItemMiaoShuBuilder::Install(nullptr);
    ItemServices::Install(nullptr);
  }
}

// ---- start-up ---------------------------------------------------------------------------------

void PlayerManager::Init() {
  // From here on the getters and setters work on DataManager's record instead of the detached one.
  playerDate = &DataManager::Instance().GetPlayerDate();

  SaveManager& store = SaveManager::Instance();
  heHongFloat = LoadThreshold(store, kHeHongKey);
  heLanFloat = LoadThreshold(store, kHeLanKey);
  chiShiFloat = LoadThreshold(store, kChiShiKey);

  playerExcelData = ExcelDataManager::Instance().Get<tables::PlayerData>(playerDate->ZhiYeID);
  // The pointer goes back to the empty row before the throw, so it is not left null. The throw
  // also comes before the two Install calls, so a bad class installs nothing.
  if (!playerExcelData) {
    playerExcelData = &kNoClass;
    throw ContentError({"character record: class " + std::to_string(playerDate->ZhiYeID) +
                        " is not in tables/VelmorraDate/PlayerData.csv"});
  }
  // Items rebuilt below already describe themselves for this character.
  ItemMiaoShuBuilder::Install(&miaoShuBuilder);
  ItemServices::Install(&itemServices);
  // Set before the items are rebuilt: if a broken record throws below, the destructor still
  // uninstalls both.
  initialised = true;

  playerMagicDic.Clear();
  // The loop below writes only slots that have a record. Without this reset, a second Init would
  // keep a worn item whose record is gone.
  zhuangBei = {};
  static constexpr struct {
    ZhuangBeiBuWei slot;
    ItemsDataPtr PlayerDate::*member;
    const char* name;
  } kLoadOrder[] = {
      {ZhuangBeiBuWei::WuQi_L, &PlayerDate::ZhuangBei_Shou_L, "main hand"},
      {ZhuangBeiBuWei::WuQi_R, &PlayerDate::ZhuangBei_Shou_R, "off hand"},
      {ZhuangBeiBuWei::Tou, &PlayerDate::ZhuengBei_Tou, "helmet"},
      {ZhuangBeiBuWei::Shen, &PlayerDate::ZhuangBei_YiFu, "body armour"},
      {ZhuangBeiBuWei::ShouTao, &PlayerDate::ZhuangBei_ShouTao, "gloves"},
      {ZhuangBeiBuWei::XieZi, &PlayerDate::ZhuangBei_XieZi, "boots"},
      {ZhuangBeiBuWei::YaoDai, &PlayerDate::ZhuangBei_YaoDai, "belt"},
      {ZhuangBeiBuWei::ShiPin, &PlayerDate::ZhuangBei_ShiPin, "amulet"},
      {ZhuangBeiBuWei::JieZhi_L, &PlayerDate::ZhuangBei_JieZhi_L, "left ring"},
      {ZhuangBeiBuWei::JieZhi_R, &PlayerDate::ZhuangBei_JieZhi_R, "right ring"},
      {ZhuangBeiBuWei::ChongWu, &PlayerDate::ZhuangBei_ChongWu, "pet"},
      {ZhuangBeiBuWei::ZuoQi, &PlayerDate::ZhuangBei_ZuoQi, "mount"},
  };
  for (const auto& entry : kLoadOrder) {
    const ItemsDataPtr& record = playerDate->*entry.member;
    // A worn item is rebuilt whatever its ShuLiang, unlike the belt and inventory entries below.
    if (record) SlotRef(entry.slot) = Rebuild(record, entry.name);
  }
  // Called once after the loop, when all worn items are in their slots.
  GetAllMagic();

  // Rebuilt from the record, so a second Init cannot duplicate entries. Empty stacks are
  // dropped here and leave the save at the next synchronisation.
  yaoDaiItemList.clear();
  // An absent belt list leaves the belt empty.
  if (playerDate->YaoDaiItemDatas) {
    for (const ItemsDataPtr& record : *playerDate->YaoDaiItemDatas) {
      if (record && record->ShuLiang > 0) yaoDaiItemList.push_back(Rebuild(record, "belt"));
    }
  }
  inventoryList.clear();
  for (const ItemsDataPtr& record : playerDate->BeiBaoDatas) {
    if (record && record->ShuLiang > 0) inventoryList.push_back(Rebuild(record, "inventory"));
  }
  engine::Log::Info("character state ready");
}

// ---- record values ----------------------------------------------------------------------------

int32_t PlayerManager::PlayerLevel() const {
  return playerDate->PlayerLevel;
}
int32_t PlayerManager::PlayerZhiYe() const {
  return playerDate->ZhiYeID;
}
const std::string& PlayerManager::PlayerName() const {
  return playerDate->PlayerName;
}
int32_t PlayerManager::PlayerZuoBiao() const {
  return playerDate->PlayerZuoBiao;
}
int32_t PlayerManager::PlayerJinBi() const {
  return playerDate->JinBiConst;
}
int64_t PlayerManager::PlayerEXP() const {
  return playerDate->PlayerEXP;
}
int64_t PlayerManager::PlayerHP() const {
  return playerDate->PlayerHP;
}
int64_t PlayerManager::PlayerMP() const {
  return playerDate->PlayerMP;
}

// ---- current HP and MP ------------------------------------------------------------------------

void PlayerManager::AddHP(int64_t h) {
  // Capped at the current maximum: 90 plus 30 with a maximum of 100 gives 100. HP that stands
  // above the maximum is brought down to it, even when `h` is 0.
  playerDate->SetPlayerHP(std::min(playerDate->PlayerHP + h, PlayerHPMax()));
}

void PlayerManager::RemoveHP(int64_t h) {
  // Stops at 0: 20 minus 50 gives 0.
  playerDate->SetPlayerHP(std::max<int64_t>(0, playerDate->PlayerHP - h));
}

void PlayerManager::AddMP(int64_t m) {
  playerDate->SetPlayerMP(std::min(playerDate->PlayerMP + m, PlayerMPMax()));
}

bool PlayerManager::RemoveMP(int64_t m) {
  // All or nothing: a cost of 12 with 10 MP changes nothing and returns false, while a cost of 10
  // succeeds and leaves 0.
  if (playerDate->PlayerMP < m) return false;
  playerDate->SetPlayerMP(playerDate->PlayerMP - m);
  return true;
}

void PlayerManager::FuHuo() {
  playerDate->SetPlayerHP(PlayerHPMax());
  playerDate->SetPlayerMP(PlayerMPMax());
}

// ---- experience and levels --------------------------------------------------------------------

int64_t PlayerManager::PlayerEXPMax() const {
  const auto* row = ExcelDataManager::Instance().Get<tables::LevelUpNeedEXP>(PlayerLevel());
  // A level without a row gives 0, which AddEXP takes as already reached.
  return row ? row->NeedEXP() : 0;
}

// With 80 points, a need of 100 and a gain of 250, the total of 330 raises the level by one and
// leaves 230 for the next call. The step onto PlayerLevelMax sets the rest to 0, and at that level
// further gains are ignored.
void PlayerManager::AddEXP(int64_t exp) {
  const int32_t level = PlayerLevel();
  if (level >= PlayerLevelMax) return;
  playerDate->SetPlayerEXP(playerDate->PlayerEXP + exp);
  // Read before the level changes, because PlayerEXPMax looks up the current level.
  const int64_t need = PlayerEXPMax();
  if (playerDate->PlayerEXP < need) return;
  // One level per call: what is left over counts at the next call.
  playerDate->SetPlayerEXP(level == PlayerLevelMax - 1 ? 0 : playerDate->PlayerEXP - need);
  playerDate->SetPlayerLevel(level + 1);
  // Must follow SetPlayerLevel, so that the refill uses the maxima worked out at the new level.
  FuHuo();
  MusicManager::Se(soundpaths::kLevelUp);
  // The fanfare is heard over the music for a moment.
  if (MusicManager* music = MusicManager::Instance()) music->SetBGMVolumeForTime(2.0f);
  // Like the music manager, this one may be null; the level-up then goes on without the message.
  if (TiShiManager* tishi = TiShiManager::Instance()) {
    tishi->SetTiShi(LanguageDataManager::Instance().GetLanguageText("TS_LevelUP"));
  }
  // Quests have level requirements: the NPCs' markers may change.
  playerlinks::GengXinNPCZhuangTai();
}

// ---- attribute points -------------------------------------------------------------------------

int32_t PlayerManager::ShengYuDian() const {
  const PlayerDate& d = *playerDate;
  // Below level 2 the result is 0 even when EwaiDianShu is not. At level 10 with 3 extra points
  // and 20 spent it is 50 - 5 + 3 - 20 = 28.
  if (d.PlayerLevel < 2) return 0;
  return 5 * d.PlayerLevel - 5 + d.EwaiDianShu - (d.Str_Add + d.Dex_Add + d.Vit_Add + d.Ene_Add);
}

void PlayerManager::AddShuXingDian(int32_t id, int32_t c) {
  // A request for more points than are left changes nothing. An unknown `id` also returns before
  // the save.
  if (ShengYuDian() < c) return;
  PlayerDate& d = *playerDate;
  switch (id) {
    case kStrCode:
      d.SetStr_Add(d.Str_Add + c);
      break;
    case kDexCode:
      d.SetDex_Add(d.Dex_Add + c);
      break;
    case kVitCode:
      d.SetVit_Add(d.Vit_Add + c);
      break;
    case kEneCode:
      d.SetEne_Add(d.Ene_Add + c);
      break;
    default:
      return;
  }
  DataManager::Instance().SaveGameDate();
}

bool PlayerManager::ChongZhiDianShu() {
  // No counter of free points needs resetting: ShengYuDian works them out from these four sums, so
  // zeroing them hands every spent point back.
  PlayerDate& d = *playerDate;
  d.SetStr_Add(0);
  d.SetDex_Add(0);
  d.SetVit_Add(0);
  d.SetEne_Add(0);
  DataManager::Instance().SaveGameDate();
  return true;
}

// ---- gold -------------------------------------------------------------------------------------

void PlayerManager::AddJinBi(int32_t a) {
  if (playerDate->JinBiConst == 0) {
    DataManager::Instance().GetGameDate().GameTongJiDate.JinBiZongConst += a;
  }
  playerDate->SetJinBiConst(playerDate->JinBiConst + a);
  DataManager::Instance().SaveGameDate();
}

void PlayerManager::RemoveJinBi(int32_t a) {
  // Stops at 0 and reports no shortfall: taking 50 from 30 leaves 0. A caller that sells something
  // has to check the balance first.
  playerDate->SetJinBiConst(std::max(0, playerDate->JinBiConst - a));
  DataManager::Instance().SaveGameDate();
}

// ---- potion thresholds ------------------------------------------------------------------------

void PlayerManager::SetHeYao(int32_t id, float f) {
  // Stays tied to the key that Init loads the same threshold from. An unknown `id` returns without
  // touching the store.
  const char* key = nullptr;
  switch (id) {
    case 0:
      heHongFloat = f;
      key = kHeHongKey;
      break;
    case 1:
      heLanFloat = f;
      key = kHeLanKey;
      break;
    case 10:
      chiShiFloat = f;
      key = kChiShiKey;
      break;
    default:
      return;
  }
  try {
    // The new value is already in use at this point. If the save fails, it holds for this session
    // and the failure is only logged.
    SaveManager::Instance().Save(key, f);
  } catch (const SaveStoreError& e) {
    engine::Log::Error(std::string("save: the potion threshold could not be saved: ") + e.what());
  }
}
