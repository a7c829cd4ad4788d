#pragma once

#include <cstdint>
#include <string>

#include "save/GameDate.h"
#include "save/PlayerDate.h"

class SaveManager;

/// Knows the save keys and holds the two loaded records. Other managers keep references to
/// the records (and shared pointers into them), so a save writes what they changed in memory.
/// The store itself (SaveManager) must be open before LoadGameDate.
class DataManager {
 public:
  static DataManager& Instance();
  static void ResetInstance();

  static constexpr int32_t IDKey = 5;  ///< kept from the record layout; not used
  static constexpr const char* kUIDKey = "ZMRPG";

  /// The player UID: the one in memory, else the one in the store, else a new one, which is
  /// stored under "ZMRPG" at once.
  std::string GetPlayerUID();

  /// Loads both records, or makes fresh ones for a first run. A character record whose
  /// anti-tamper companions do not match sets GameDate.IsZuoBi. When a record cannot be read
  /// the store is moved aside (see SaveManager::MovedAsidePath) and fresh records are used.
  void LoadGameDate();

  /// Writes both records in one transaction. 0 when saved, -1 when the store refused (the
  /// reason is logged; the records in memory are unchanged, the store keeps the last save and
  /// the next call tries again).
  int SaveGameDate();
  /// Whether the last SaveGameDate failed, and why.
  bool SaveFailing() const { return !saveError.empty(); }
  const std::string& SaveError() const { return saveError; }

  /// The store's record check (SaveManager::SetRecordCheck): the records must read, and they
  /// come as a set. Records without the UID, an account without its character or a character
  /// without its account cannot come from the game (both are written in one transaction), so
  /// the store is damaged; starting a new character on it would silently replace the old one.
  /// So is a store that has had a save (SaveManager::SaveCount) and holds no records.
  static void CheckRecords(SaveManager& store);

  GameDate& GetGameDate() { return gameDate; }
  PlayerDate& GetPlayerDate() { return playerData; }
  const std::string& PlayerUID() const { return playerUID; }

  /// The key of the current character record: the UID followed by the slot number.
  std::string PlayerKey();

  /// A new character: level 1, class ZhanShi, its class's starting weapon in hand, everything else 0
  /// or empty.
  static PlayerDate NewPlayerDate();
  /// The weapon a new character of class `zhiYe` holds (its class row's `WuQi`), so its first
  /// fights are fights; none without one.
  static ItemsDataPtr StartingWeapon(int32_t zhiYe);

 private:
  void LoadRecords();

  GameDate gameDate;
  PlayerDate playerData;
  std::string playerUID;
  std::string saveError;
};
