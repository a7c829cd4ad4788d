#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quests/QuestClass.h"
#include "save/PlayerDate.h"
#include "support/TestSupport.h"

class ChangJingManager;
class QuestDataManager;
class RenWuTiShiUI;
class TiShiManager;

/// A character on the fixture content with the test quests below, in English, with a store in
/// a fresh folder, the prompts, a map scene manager and the quest tracker in the start scene.
///
/// Quests: 1 kill 10 Moss Slimes (gold and experience only); 2 level 3 after quest 1, kill 5
/// Heath Archers (a sword, 2 potions and gold); 3 class ZhanShi only (NeedZhiYeID 2), gather 3
/// Bloodstop Herbs; 4 visit Brun the Smith (count 0); 5 three objectives, two of them on Moss
/// Slimes; 10 to 25 one Stonehide each.
class QuestFixture : public ::testing::Test {
 protected:
  QuestFixture();
  /// The same with more sheets replaced (path under tables/ without ".csv", and its text).
  explicit QuestFixture(std::vector<std::pair<std::string, std::string>> sheets);
  ~QuestFixture() override;

  /// Brings up character state and quests as a game start does; `edit` changes the loaded
  /// character record first.
  void StartGame(const std::function<void(PlayerDate&)>& edit = {});
  /// A new run on the same store: fresh singletons, the record loaded again, StartGame.
  void Restart(const std::function<void(PlayerDate&)>& edit = {});

  /// A new quest object for `id`, as an NPC builds it, accepted (expects result 0).
  QuestPtr Accept(int32_t id);
  /// Fills the inventory with swords until `freeEntries` entries are left.
  void FillBag(int32_t freeEntries);
  /// The character record as the store holds it now.
  PlayerDate StoredRecord();

  PlayerDate& Record();
  QuestDataManager& Quests();
  TiShiManager& TiShi();
  ChangJingManager& Map();
  RenWuTiShiUI& Tracker();

 private:
  void OpenStore();

  testsupport::TempDir dir;
  TiShiManager* tiShi = nullptr;
  ChangJingManager* map = nullptr;
  RenWuTiShiUI* tracker = nullptr;
};
