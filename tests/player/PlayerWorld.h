#pragma once

// A character on small tables of its own: item and affix rows written as CSV text, one class,
// an experience curve, a save store in a temp folder, and the scene objects the character
// state talks to (the character in the world, the HUD, the inventory panel, the prompts, a
// map's scene manager), so a test reads what they were asked to do.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlayerTables.h"
#include "items/ItemClass.h"
#include "support/TestSupport.h"

class PlayerManager;
class Player;
class PlayerUIXinXi;
class BeiBaoUI;
class TiShiManager;
class ChangJingManager;

namespace playertest {

/// The test base: fresh singletons, a store in a temp folder, the scene objects.
class PlayerWorld : public ::testing::Test {
 public:
  PlayerWorld();
  ~PlayerWorld() override;

  /// Loads the tables (the kit, plus `extra` rows and the affixes) and the standard texts.
  void LoadTables(const std::vector<ItemRow>& extra = {}, const std::vector<AffixRow>& affixes = {},
                  const std::vector<std::string>& texts = {});
  /// Opens the store, loads the records (a fresh character on the first run), sets the level
  /// when `level` > 0, and builds the character state.
  PlayerManager& Start(int32_t level = 0);
  /// Forgets every singleton and scene object as a new run would, keeping the data folder.
  void Restart();
  /// The same with an empty data folder: a new character at `level`.
  PlayerManager& StartFresh(int32_t level);

  /// A player-owned item rebuilt from a record: durability full unless `naiJiu` >= 0, the
  /// prefixes listed (each a fixed affix), the count given.
  ItemPtr Make(int32_t id, int32_t count = 1, std::vector<int32_t> prefixes = {},
               int32_t naiJiu = -1);
  /// The same, put into the inventory.
  ItemPtr Give(int32_t id, int32_t count = 1, std::vector<int32_t> prefixes = {},
               int32_t naiJiu = -1);
  /// Fills the inventory with swords up to `entries` entries.
  void FillInventory(int32_t entries);

  PlayerManager& PM();
  Player& Character() { return *character; }
  PlayerUIXinXi& HUD() { return *hud; }
  BeiBaoUI& Bag() { return *bag; }
  TiShiManager& TiShi() { return *tishi; }
  ChangJingManager& Map() { return *map; }

  testsupport::TempDir dir;

 private:
  void BuildScene();

  Player* character = nullptr;
  PlayerUIXinXi* hud = nullptr;
  BeiBaoUI* bag = nullptr;
  TiShiManager* tishi = nullptr;
  ChangJingManager* map = nullptr;
  std::vector<ItemRow> extraRows;
  std::vector<AffixRow> affixRows;
  std::vector<std::string> textRows;
};

}  // namespace playertest
