/*
 * Takes the data manager and the save store through several program runs in one process and checks
 * what survives. A test opens a store in its own folder, loads, changes the records through the
 * references the manager hands out, saves, and calls NewRun to open the same file again as a later
 * start would. Both managers are single instances, so the tests fetch them and their records
 * afresh after each new run. The store holds the player's UID under a fixed key, the account under
 * that UID, and the character under the UID with "0" added.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveFixtures.h"
#include "SaveTestSupport.h"
#include "save/DataManager.h"

namespace {

using savefixtures::StoreFolder;

// Follows one UID from the run that creates it to the next, which must find the same UID and
// records instead of making new ones.
TEST(DataManager, FirstRunThenSecondRun) {
  StoreFolder folder;
  ASSERT_EQ(folder.Open(), SaveManager::OpenResult::Created);
  SaveManager& store = SaveManager::Instance();
  DataManager& data = DataManager::Instance();
  data.LoadGameDate();
  std::string uid = data.PlayerUID();
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(data.GetPlayerUID(), uid);
  // The UID is stored at once; the records wait for the first save.
  EXPECT_EQ(store.Load<std::string>("ZMRPG"), uid);
  EXPECT_FALSE(store.IsCunZai(uid));
  EXPECT_FALSE(store.IsCunZai(uid + "0"));

  const PlayerDate& fresh = data.GetPlayerDate();
  EXPECT_EQ(fresh.PlayerLevel, 1);
  EXPECT_EQ(fresh.ZhiYeID, 1);
  EXPECT_EQ(fresh.PlayerHP, 0);
  EXPECT_EQ(fresh.PlayerMP, 0);
  EXPECT_EQ(fresh.JinBiConst, 0);
  EXPECT_FALSE(fresh.YaoDaiItemDatas.has_value());
  // A new character's companions must match its numbers from the start, or its first reload would
  // mark an honest account.
  EXPECT_TRUE(FangZuoBi::InStep(fresh));
  EXPECT_EQ(data.GetGameDate(), GameDate{});

  data.GetGameDate().GameTongJiDate.JinBiZongConst = 40;
  ASSERT_EQ(data.SaveGameDate(), 0);
  EXPECT_TRUE(store.IsCunZai(uid));
  EXPECT_TRUE(store.IsCunZai(uid + "0"));
  // A copy, not a reference, because the manager is fetched anew after NewRun and the old record
  // cannot be relied on.
  PlayerDate firstRun = data.GetPlayerDate();

  ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  DataManager& second = DataManager::Instance();
  second.LoadGameDate();
  EXPECT_EQ(second.PlayerUID(), uid);
  EXPECT_EQ(second.GetPlayerDate(), firstRun);  // HP 0 stays 0; the character heals on entry
  EXPECT_EQ(second.GetGameDate().GameTongJiDate.JinBiZongConst, 40);
  EXPECT_FALSE(second.GetGameDate().IsZuoBi);
}

// Each case is saved in one run and compared in the next, so equality shows that the stored form
// loses nothing, including values that are absent, null or empty.
TEST(DataManager, RecordsRoundTripMemberByMember) {
  PlayerDate noBelt = savefixtures::FullCharacter(4);
  // No belt at all, unlike the belt below, which exists but holds default contents. The two must
  // not turn into each other when stored.
  noBelt.YaoDaiItemDatas.reset();
  PlayerDate emptyBelt = savefixtures::FullCharacter(6);
  emptyBelt.YaoDaiItemDatas.emplace();
  emptyBelt.ZhuangBei_Shou_R = nullptr;  // an empty slot among full ones
  emptyBelt.BeiBaoDatas.clear();
  const struct {
    const char* name;
    PlayerDate character;
    GameDate account;
  } cases[] = {
      {"full character", savefixtures::FullCharacter(8), savefixtures::FullAccount(8)},
      {"no belt", noBelt, GameDate{}},
      {"empty belt and slot", emptyBelt, savefixtures::FullAccount(1)},
      {"new character", DataManager::NewPlayerDate(), GameDate{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    folder.Open();
    // Loading comes first because it sets up the UID that the save uses as its key; the records
    // are then replaced in place.
    DataManager::Instance().LoadGameDate();
    DataManager::Instance().GetPlayerDate() = c.character;
    DataManager::Instance().GetGameDate() = c.account;
    ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);

    ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
    DataManager::Instance().LoadGameDate();
    const PlayerDate& back = DataManager::Instance().GetPlayerDate();
    EXPECT_EQ(back, c.character);
    EXPECT_EQ(DataManager::Instance().GetGameDate(), c.account);
    // Checked on its own so that a failure says directly that an absent belt and an empty one were
    // confused.
    EXPECT_EQ(back.YaoDaiItemDatas.has_value(), c.character.YaoDaiItemDatas.has_value());
  }
}

// Each watched number, changed behind the setters' back, must show on the next load.
TEST(DataManager, CompanionOutOfStepMarksTheAccount) {
  // Each change touches one side of a number and companion pair. Gold, for example, is set to 300
  // through its setter, then raised to 301 directly, while the companion still stands for 300. The
  // last case does the reverse: the gold stays at 300 and its companion is replaced by the one for
  // 999999.
  const struct {
    const char* name;
    std::function<void(PlayerDate&)> change;
  } cases[] = {
      {"gold", [](PlayerDate& p) { p.JinBiConst += 1; }},
      {"position", [](PlayerDate& p) { p.PlayerZuoBiao += 1; }},
      {"level", [](PlayerDate& p) { p.PlayerLevel += 1; }},
      {"HP", [](PlayerDate& p) { p.PlayerHP += 1; }},
      {"MP", [](PlayerDate& p) { p.PlayerMP += 1; }},
      {"EXP", [](PlayerDate& p) { p.PlayerEXP += 1; }},
      {"strength", [](PlayerDate& p) { p.Str_Add += 1; }},
      {"dexterity", [](PlayerDate& p) { p.Dex_Add += 1; }},
      {"vitality", [](PlayerDate& p) { p.Vit_Add += 1; }},
      {"energy", [](PlayerDate& p) { p.Ene_Add += 1; }},
      {"companion itself", [](PlayerDate& p) { p.JinBiStr = FangZuoBi::Companion(999999); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    folder.Open();
    DataManager::Instance().LoadGameDate();
    PlayerDate& p = DataManager::Instance().GetPlayerDate();
    // Starts from a new character and uses the setters, so number and companion agree before the
    // change.
    p = DataManager::NewPlayerDate();
    p.SetJinBiConst(300);
    p.SetPlayerHP(77);
    ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);
    folder.NewRun();
    DataManager::Instance().LoadGameDate();
    // The control: the same record, saved and loaded without the change, leaves the account
    // unmarked, so the mark below can come only from the change.
    EXPECT_FALSE(DataManager::Instance().GetGameDate().IsZuoBi);

    c.change(DataManager::Instance().GetPlayerDate());
    // Saving accepts the mismatched record and reports success; the mark appears at the next load.
    ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);
    folder.NewRun();
    DataManager::Instance().LoadGameDate();
    EXPECT_TRUE(DataManager::Instance().GetGameDate().IsZuoBi);
  }
  // The setters keep a changed number in step.
  PlayerDate p;
  // Every setter gets a different value, so one that updated the wrong companion would leave the
  // record out of step.
  p.SetJinBiConst(5);
  p.SetPlayerZuoBiao(6);
  p.SetPlayerLevel(7);
  p.SetPlayerHP(8);
  p.SetPlayerMP(9);
  p.SetPlayerEXP(10);
  p.SetStr_Add(11);
  p.SetDex_Add(12);
  p.SetVit_Add(13);
  p.SetEne_Add(14);
  EXPECT_TRUE(FangZuoBi::InStep(p));
  EXPECT_NE(p.JinBiStr, "5");  // scrambled, not the number as text
}

// One unusable record is enough to set the whole store aside. The player then starts with a new
// UID and a new character, while the old file stays readable.
TEST(DataManager, RecordOfTheWrongShapeMovesTheStoreAsideAndKeepsIt) {
  StoreFolder folder;
  folder.Open();
  DataManager::Instance().LoadGameDate();
  DataManager::Instance().GetPlayerDate() = savefixtures::FullCharacter(3);
  ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);
  std::string uid = DataManager::Instance().PlayerUID();
  // Replaces only the account record, through the store itself. The file still opens with its
  // password, so the fault shows only when LoadGameDate reads the text as an account.
  SaveManager::Instance().Save(uid, std::string("an account record that is only text"));

  ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);  // well-formed, wrong shape
  DataManager::Instance().LoadGameDate();
  ASSERT_TRUE(SaveManager::Instance().MovedAsidePath().has_value());
  EXPECT_NE(DataManager::Instance().PlayerUID(), uid);
  EXPECT_EQ(DataManager::Instance().GetPlayerDate(), DataManager::NewPlayerDate());

  // A second store object opens the file moved aside while the shared one keeps the new store. The
  // character must still be there, since only the account was spoilt.
  SaveManager old;
  ASSERT_EQ(old.Open(*SaveManager::Instance().MovedAsidePath(), savefixtures::kPassword),
            SaveManager::OpenResult::Opened);
  EXPECT_EQ(old.Load<PlayerDate>(uid + "0"), savefixtures::FullCharacter(3));
}

// A store that cannot be reached is not a store that cannot be read: nothing is moved.
TEST(DataManager, StoreOutOfReachFailsWithoutMovingAnything) {
  // Closing the store stands for one out of reach. Saving then returns -1 and logs a line, and
  // loading throws; neither may start a new store in place of the old.
  StoreFolder folder;
  folder.Open();
  DataManager::Instance().LoadGameDate();
  SaveManager::Instance().Close();
  EXPECT_EQ(DataManager::Instance().SaveGameDate(), -1);
  ASSERT_FALSE(folder.Lines().empty());
  EXPECT_NE(folder.Lines().back().find("could not be saved"), std::string::npos);
  // Drops the records already in memory, so the load below has to go to the closed store.
  DataManager::ResetInstance();
  EXPECT_THROW(DataManager::Instance().LoadGameDate(), SaveStoreError);
  EXPECT_TRUE(folder.AsideFiles().empty());
  EXPECT_TRUE(std::filesystem::exists(folder.File()));
}

}  // namespace
