#include "core/Managers.h"

#include "core/LoadSceneManager.h"
#include "sound/MusicManager.h"
#include "core/NPCManager.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "pool/PoolManager.h"

bool Managers::filled = false;
ManagerSlot<ExcelDataManager> Managers::m_Excel;
ManagerSlot<DataManager> Managers::m_Data;
ManagerSlot<LanguageDataManager> Managers::m_Language;
ManagerSlot<MusicManager> Managers::m_Music;
ManagerSlot<PlayerManager> Managers::m_Player;
ManagerSlot<ItemManager> Managers::m_Item;
ManagerSlot<AffixesManager> Managers::m_Affixes;
ManagerSlot<PoolManager> Managers::m_Pool;
ManagerSlot<SaveManager> Managers::m_Save;
ManagerSlot<LoadSceneManager> Managers::m_Scene;
ManagerSlot<QuestDataManager> Managers::m_Quest;
ManagerSlot<NPCManager> Managers::m_NPC;

void Managers::EnsureFilled() {
  if (filled) return;
  filled = true;  // set first: the singletons' constructors may use the registry
  // The order matters to constructors that use the registry: they see the slots set so far, and
  // the later ones still read as null.
  m_Excel.ptr = &ExcelDataManager::Instance();
  m_Data.ptr = &DataManager::Instance();
  m_Language.ptr = &LanguageDataManager::Instance();
  m_Music.ptr = MusicManager::Instance();
  m_Player.ptr = &PlayerManager::Instance();
  m_Item.ptr = &ItemManager::Instance();
  m_Affixes.ptr = &AffixesManager::Instance();
  m_Pool.ptr = &PoolManager::Instance();
  m_Save.ptr = &SaveManager::Instance();
  m_Scene.ptr = LoadSceneManager::Instance();
  m_Quest.ptr = &QuestDataManager::Instance();
  m_NPC.ptr = &NPCManager::Instance();
  // Only these two come as pointers that may be null. The fill is not repeated, so a null stays in
  // the slot until Reset.
  if (!m_Music.ptr || !m_Scene.ptr) {
    engine::Log::Error("the manager registry was filled before the start scene existed");
  }
}

void Managers::Reset() {
  // From here on a slot access would fill the registry again, so destructors run below must not
  // use it.
  filled = false;
  m_Excel.ptr = nullptr;
  m_Data.ptr = nullptr;
  m_Language.ptr = nullptr;
  m_Music.ptr = nullptr;
  m_Player.ptr = nullptr;
  m_Item.ptr = nullptr;
  m_Affixes.ptr = nullptr;
  m_Pool.ptr = nullptr;
  m_Save.ptr = nullptr;
  m_Scene.ptr = nullptr;
  m_Quest.ptr = nullptr;
  m_NPC.ptr = nullptr;
  // Dependents first: the character and quests hold records of the save data.
  QuestDataManager::ResetInstance();
  PlayerManager::ResetInstance();
  ItemManager::ResetInstance();
  AffixesManager::ResetInstance();
  PoolManager::ResetInstance();
  DataManager::ResetInstance();
  SaveManager::ResetInstance();
  LanguageDataManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  NPCManager::ResetInstance();
}
