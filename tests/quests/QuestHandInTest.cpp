// Handing quests in with their rewards, progress across a restart, and the quest tracker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "quests/RenWuTiShiUI.h"
#include "save/DataManager.h"
#include "ui/TiShiManager.h"

namespace {

using HandIn = QuestFixture;

// Adds up all entries of the item, so the result does not depend on how its amount is split into
// stacks.
int32_t CountOf(int32_t itemID) {
  int32_t count = 0;
  for (const ItemPtr& item : PlayerManager::Instance().InventoryList()) {
    if (item->ItemID() == itemID) count += item->ItemConut();
  }
  return count;
}

// A hand-in is all or nothing: with one entry free the sword alone would fit, yet neither it nor
// the potions or gold may arrive. Gold and experience take no entry, so quest 1 pays even with a
// full bag.
TEST_F(HandIn, RewardsArePaidOnlyWhenEveryItemFits) {
  struct Case {
    const char* name;
    int32_t quest;
    int32_t freeEntries;
    int32_t result;
    int32_t gold;    // gained
    int64_t exp;     // gained
    size_t entries;  // new inventory entries
  };
  // Quest 1 pays 50 gold and 5 experience; quest 2 a sword, two potions and 10 gold.
  const Case cases[] = {
      {"gold and experience with a full bag", 1, 0, QuestDataManager::kTiJiaoWanCheng, 50, 5, 0},
      {"two items, two free entries", 2, 2, QuestDataManager::kTiJiaoWanCheng, 10, 0, 2},
      {"two items, one free entry", 2, 1, QuestDataManager::kBeiBaoMax, 0, 0, 0},
      {"two items, a full bag", 2, 0, QuestDataManager::kBeiBaoMax, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows use the same store, so a new record wipes what the row before saved. Quest 2 also
    // needs level 3 and quest 1 handed in.
    Restart([&](PlayerDate& p) {
      p = DataManager::NewPlayerDate();
      p.SetPlayerLevel(3);
      if (c.quest == 2) p.QuestDatas = {1};
    });
    FillBag(c.freeEntries);
    QuestPtr quest = Accept(c.quest);
    // Quest 1 counts target 1 and quest 2 target 2. Ten kills reach both, as quest 2 needs only
    // five.
    Quests().AddGuaiWu(c.quest == 1 ? 1 : 2, 10);
    ASSERT_TRUE(Quests().IsDaCheng(c.quest));
    PlayerManager& player = PlayerManager::Instance();
    // Taken after the bag is filled and the quest accepted, so the differences below come from the
    // hand-in alone.
    const int32_t gold = player.PlayerJinBi();
    const int64_t exp = player.PlayerEXP();
    const size_t entries = player.InventoryList().size();
    // The prompts live in the scene and survive Restart. Without clearing them, a text from the
    // row before could pass for a new one; the notice counter is compared by difference for the
    // same reason.
    TiShi().SetCuoWuTiShi("");
    TiShi().SetTiShi("");
    const int notices = TiShi().ItemNoticeCount();

    const bool paid = c.result == QuestDataManager::kTiJiaoWanCheng;
    EXPECT_EQ(Quests().TiJiaoRenWu(*quest), c.result);
    EXPECT_EQ(player.PlayerJinBi(), gold + c.gold);
    EXPECT_EQ(player.PlayerEXP(), exp + c.exp);
    EXPECT_EQ(player.InventoryList().size(), entries + c.entries);
    EXPECT_EQ(CountOf(3001), paid && c.quest == 2 ? 2 : 0);
    EXPECT_EQ(Quests().IsWanCheng(c.quest), paid);
    // Compares pointers: after a refusal the very object that was accepted is still the current
    // quest.
    EXPECT_EQ(Quests().IsJieShou(c.quest), paid ? nullptr : quest);
    EXPECT_EQ(TiShi().LastTiShi(), paid ? "Quest complete!" : "");
    EXPECT_EQ(TiShi().CuoWuTiShi(), paid ? "" : "Your bag is full.");
    // One item notice per reward, gold and experience included.
    EXPECT_EQ(TiShi().ItemNoticeCount() - notices, paid ? (c.quest == 1 ? 2 : 3) : 0);
    // The refused quest keeps its reached status, so its progress is not lost with the refusal.
    if (!paid) {
      EXPECT_EQ(quest->ZhuangTai(), ToInt(QuestZhuangTai::DaCheng));
    }
  }
}

TEST_F(HandIn, OnlyACurrentReachedQuestCanBeHandedIn) {
  StartGame();
  // This object has the right ID but was never accepted, and that alone must refuse it.
  QuestClass notAccepted(1);
  EXPECT_EQ(Quests().TiJiaoRenWu(notAccepted), QuestDataManager::kWeiDaCheng);
  QuestPtr quest = Accept(1);
  // One kill short of ten, so both ways of handing in must refuse and pay nothing.
  Quests().AddGuaiWu(1, 9);
  EXPECT_EQ(Quests().TiJiaoRenWu(*quest), QuestDataManager::kWeiDaCheng);
  EXPECT_FALSE(Quests().WanChengRenWu(1));
  EXPECT_EQ(PlayerManager::Instance().PlayerJinBi(), 0);

  Quests().AddGuaiWu(1, 1);
  EXPECT_EQ(Quests().TiJiaoRenWu(*quest), QuestDataManager::kTiJiaoWanCheng);
  // A second press pays nothing more, and the quest cannot be taken again.
  EXPECT_EQ(Quests().TiJiaoRenWu(*quest), QuestDataManager::kWeiDaCheng);
  EXPECT_EQ(Quests().AddRenWu(std::make_shared<QuestClass>(1)), QuestDataManager::kYiWanCheng);
  EXPECT_EQ(Quests().IsJieShou(1), nullptr);
  EXPECT_EQ(PlayerManager::Instance().PlayerJinBi(), 50);
  EXPECT_EQ(Quests().WanChengRenWuList(), std::vector<int32_t>{1});
  // No explicit save was made, so the hand-in itself must have written the store.
  EXPECT_EQ(StoredRecord().QuestDatas, std::vector<int32_t>{1});
  EXPECT_TRUE(StoredRecord().DangQianQuestDatas.empty());
}

TEST_F(HandIn, ProgressRidesOnTheNextSaveAndSurvivesARestart) {
  StartGame();
  Accept(1);
  Accept(4);
  // The visit quest has a count of 0 and can be handed in at once. It goes before the kills
  // because handing in saves: in the other order the store would already hold 3 and the check for
  // 0 below would fail.
  ASSERT_TRUE(Quests().WanChengRenWu(4));
  Quests().AddGuaiWu(1, 3);
  EXPECT_EQ(StoredRecord().DangQianQuestDatas.at(0)->JinDu, std::vector<int32_t>{0});
  // Kills change only the record in memory; this save is what carries the count of 3 into the next
  // run.
  ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);  // the autosave

  Restart();
  QuestPtr loaded = Quests().IsJieShou(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Data()->JinDu, std::vector<int32_t>{3});
  EXPECT_EQ(loaded->JinDuMiaoShu(), std::vector<std::string>{"Defeat Moss Slime: 3/10"});
  EXPECT_EQ(loaded->ZhuangTai(), ToInt(QuestZhuangTai::WeiDaCheng));
  EXPECT_EQ(Quests().WanChengRenWuList(), std::vector<int32_t>{4});
  // The loaded quest shares its record with the character record again.
  Quests().AddGuaiWu(1, 1);
  // The loaded 3 plus one kill gives 4, seen through the record without any copying back.
  EXPECT_EQ(Record().DangQianQuestDatas.at(0)->JinDu, std::vector<int32_t>{4});
}

// Only ID and counts are given, so the status must come from comparing them with the objectives.
// For quest 5 (targets 2, 1, 3) an empty list becomes three zeros, and in {2, 1, 3, 7} the surplus
// 7 is dropped and the rest reaches every target.
TEST_F(HandIn, LoadingComputesStatusesAndFitsCountsToTheObjectives) {
  struct Case {
    int32_t quest;
    std::vector<int32_t> saved;
    std::vector<int32_t> loaded;
    int32_t status;
  };
  // The character is level 3 and handed quest 1 in, so quest 2 stays available once loaded.
  const Case cases[] = {
      {2, {5}, {5}, ToInt(QuestZhuangTai::DaCheng)},
      {2, {4}, {4}, ToInt(QuestZhuangTai::WeiDaCheng)},
      {5, {}, {0, 0, 0}, ToInt(QuestZhuangTai::WeiDaCheng)},
      {5, {2, 1, 3, 7}, {2, 1, 3}, ToInt(QuestZhuangTai::DaCheng)},
  };
  for (const Case& c : cases) {
    // Only the quest manager is new in each row. The character record stays, so the edit has to
    // set every field the case depends on.
    QuestDataManager::ResetInstance();
    StartGame([&](PlayerDate& p) {
      p.SetPlayerLevel(3);
      p.QuestDatas = {1};
      auto saved = std::make_shared<QuestData>();
      saved->ID = c.quest;
      saved->JinDu = c.saved;
      p.DangQianQuestDatas = {saved};
    });
    QuestPtr quest = Quests().IsJieShou(c.quest);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Data()->JinDu, c.loaded) << "quest " << c.quest;
    EXPECT_EQ(quest->ZhuangTai(), c.status) << "quest " << c.quest;
    EXPECT_EQ(quest->JinDuMiaoShu().size(), c.loaded.size());
  }
}

TEST_F(HandIn, TheTrackerListsCurrentQuestsAndOpensWhenOneIsAccepted) {
  StartGame();
  // A refresh without quests must leave the tracker shut; accepting one is what opens it.
  Tracker().GengXinNeiRong();
  EXPECT_TRUE(Tracker().Lines().empty());
  EXPECT_FALSE(Tracker().IsTanChu());

  Accept(1);
  EXPECT_TRUE(Tracker().IsTanChu());
  Quests().AddGuaiWu(1, 3);
  // GengXinNeiRong is not called again: accepting and kill reports refresh the lines themselves.
  ASSERT_EQ(Tracker().Lines().size(), 1u);
  EXPECT_EQ(Tracker().Lines()[0].text,
            "<color=#ffd600>Slime Trouble</color>\n"
            "<color=#ffffff>-Defeat Moss Slime: 3/10</color>");
  EXPECT_EQ(Tracker().Lines()[0].size, 25);

  // 3 + 7 reaches 10, and the ready line takes the place of the objective lines.
  Quests().AddGuaiWu(1, 7);
  EXPECT_EQ(Tracker().Lines()[0].text,
            "<color=#ffd600>Slime Trouble</color>\n<color=#00ff00>Ready to hand in</color>");

  // The fold button shuts it; handing in the last quest leaves it shut and empty.
  Tracker().TanChuRenWuUI();
  EXPECT_FALSE(Tracker().IsTanChu());
  ASSERT_TRUE(Quests().WanChengRenWu(1));
  EXPECT_TRUE(Tracker().Lines().empty());
  EXPECT_FALSE(Tracker().IsTanChu());
  // The button works both ways, even with no quest to list.
  Tracker().TanChuRenWuUI();
  EXPECT_TRUE(Tracker().IsTanChu());
}

}  // namespace
