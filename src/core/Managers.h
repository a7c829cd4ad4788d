#pragma once

class ExcelDataManager;
class DataManager;
class LanguageDataManager;
class MusicManager;
class PlayerManager;
class ItemManager;
class AffixesManager;
class PoolManager;
class SaveManager;
class LoadSceneManager;
class QuestDataManager;
class NPCManager;

/// One member of the registry: reads like a pointer, and fills the registry on first use.
template <class T>
class ManagerSlot {
 public:
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  T* get() const;

 private:
  friend class Managers;
  T* ptr = nullptr;
};

/// The static registry through which the game reaches its manager singletons.
///
/// The first use of any member fills all twelve, once, in this order. Nine are plain
/// singletons created on request; m_Music and m_Scene are objects of the start scene that
/// register themselves when created, and the registry copies whatever is registered at that
/// moment, so the start scene must exist before anything touches Managers.
class Managers {
 public:
  static ManagerSlot<ExcelDataManager> m_Excel;
  static ManagerSlot<DataManager> m_Data;
  static ManagerSlot<LanguageDataManager> m_Language;
  static ManagerSlot<MusicManager> m_Music;
  static ManagerSlot<PlayerManager> m_Player;
  static ManagerSlot<ItemManager> m_Item;
  static ManagerSlot<AffixesManager> m_Affixes;
  static ManagerSlot<PoolManager> m_Pool;
  static ManagerSlot<SaveManager> m_Save;
  static ManagerSlot<LoadSceneManager> m_Scene;
  static ManagerSlot<QuestDataManager> m_Quest;
  static ManagerSlot<NPCManager> m_NPC;

  static bool IsFilled() { return filled; }
  /// Fills the registry now (no-op when filled).
  static void EnsureFilled();
  /// Empties the registry and drops every plain singleton, so the next run (or test) starts
  /// from nothing. Scene objects go with their scenes.
  static void Reset();

 private:
  static bool filled;
};

template <class T>
T* ManagerSlot<T>::get() const {
  Managers::EnsureFilled();
  return ptr;
}
