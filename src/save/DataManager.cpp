#include "save/DataManager.h"

#include <memory>

#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "data/rows/PlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/ItemClass.h"
#include "save/FangZuoBi.h"
#include "save/JiSuanTools.h"
#include "save/SaveManager.h"

namespace {

std::unique_ptr<DataManager> gInstance;

}  // namespace

DataManager& DataManager::Instance() {
  if (!gInstance) gInstance = std::make_unique<DataManager>();
  return *gInstance;
}

void DataManager::ResetInstance() {
  gInstance.reset();
}

std::string DataManager::GetPlayerUID() {
  if (!playerUID.empty()) return playerUID;
  SaveManager& store = SaveManager::Instance();
  if (store.IsCunZai(kUIDKey)) {
    playerUID = store.Load<std::string>(kUIDKey);
    return playerUID;
  }
  // The seed is the time in milliseconds followed by a random number, joined as text.
  std::string seed = std::to_string(JiSuanTools::ConvertDateTimeToLong()) +
                     std::to_string(engine::Random::Shared().Range(0, 100));
  std::string uid = FangZuoBi::HunXiao(seed);
  // Stored before it is kept in memory: if Save throws, playerUID stays empty and the next call
  // starts again.
  store.Save(kUIDKey, uid);
  playerUID = uid;
  return playerUID;
}

std::string DataManager::PlayerKey() {
  return GetPlayerUID() + std::to_string(gameDate.PlayerDataID);
}

PlayerDate DataManager::NewPlayerDate() {
  PlayerDate fresh;
  fresh.SetPlayerLevel(1);
  fresh.ZhiYeID = 1;  // ZhanShi
  fresh.ZhuangBei_Shou_L = StartingWeapon(fresh.ZhiYeID);
  return fresh;
}

ItemsDataPtr DataManager::StartingWeapon(int32_t zhiYe) {
  const ExcelDataManager& tables = ExcelDataManager::Instance();
  const tables::PlayerData* kind = tables.Get<tables::PlayerData>(zhiYe);
  const int32_t id = kind ? kind->WuQi() : 0;
  if (id <= 0 || !tables.Get<tables::Items>(id)) return nullptr;
  // Made as shop stock is, at full durability and the top of its range, then handed over.
  ItemClass sword(id, static_cast<int32_t>(ItemQuality::Noraml), 0, 1);
  sword.ItemsData()->GuiShuID = static_cast<int32_t>(ItemGuiShu::Player);
  return sword.ItemsData();
}

// Reads into local records first, so an exception on the way leaves gameDate and playerData as
// they were.
void DataManager::LoadRecords() {
  SaveManager& store = SaveManager::Instance();
  std::string uid = GetPlayerUID();
  GameDate account;
  if (store.IsCunZai(uid)) store.LoadInto(uid, account);
  std::string playerKey = uid + std::to_string(account.PlayerDataID);
  PlayerDate character = NewPlayerDate();
  if (store.IsCunZai(playerKey)) {
    // A stored record is read into a blank one, not over a new character's level 1 and class 1.
    character = PlayerDate();
    store.LoadInto(playerKey, character);
  }
  if (!FangZuoBi::InStep(character)) {
    // The record is still used; only the flag is set, and the next save writes it with the
    // account.
    account.IsZuoBi = true;
    engine::Log::Warning("save: the character record's numbers do not match their companions");
  }
  // Assign in place: the records are the objects other managers will refer to.
  gameDate = std::move(account);
  playerData = std::move(character);
}

void DataManager::CheckRecords(SaveManager& store) {
  // A store that has had a save held both records then; without them it lost a character.
  const int64_t saves = store.SaveCount();
  const std::string lost = "save store: the store was saved " + std::to_string(saves) +
                           " times but its records are gone";
  if (!store.IsCunZai(kUIDKey)) {
    if (saves > 0) throw SaveUnreadableError(lost);
    if (!store.Keys().empty()) throw SaveUnreadableError("save store: records without the UID");
    return;
  }
  const std::string uid = store.Load<std::string>(kUIDKey);
  if (uid.empty()) throw SaveUnreadableError("save store: the UID is empty");
  GameDate account;
  const bool hasAccount = store.LoadInto(uid, account);
  PlayerDate character;
  const bool hasCharacter = store.LoadInto(uid + std::to_string(account.PlayerDataID), character);
  if (hasAccount && !hasCharacter) {
    throw SaveUnreadableError("save store: the account has no character");
  }
  if (hasCharacter && !hasAccount) {
    throw SaveUnreadableError("save store: the character has no account");
  }
  if (!hasAccount && saves > 0) throw SaveUnreadableError(lost);
}

void DataManager::LoadGameDate() {
  try {
    LoadRecords();
  } catch (const SaveUnreadableError& e) {
    // The store opened but a record in it cannot be read as what it should be. Keep the file
    // as it is and start over on a fresh one.
    SaveManager::Instance().MoveAside(e.what());
    // Forget the old UID, so that LoadRecords makes one and stores it in the new file. Otherwise
    // later saves would leave records without a UID there, which CheckRecords rejects.
    playerUID.clear();
    LoadRecords();
  }
}

int DataManager::SaveGameDate() {
  try {
    SaveManager& store = SaveManager::Instance();
    // Fetched before the batch opens, so a new UID is stored on its own.
    std::string uid = GetPlayerUID();
    SaveManager::Batch batch(store);
    store.Save(uid, gameDate);
    store.Save(uid + std::to_string(gameDate.PlayerDataID), playerData);
    batch.Commit();
    // Logged only for the first success after a failure.
    if (!saveError.empty()) engine::Log::Info("save: saving works again");
    saveError.clear();
    return 0;
  } catch (const SaveStoreError& e) {
    // Every failure is logged with its own cause; the store still holds the last save.
    engine::Log::Error(std::string("save: the game could not be saved: ") + e.what());
    saveError = e.what();
    return -1;
  }
}
