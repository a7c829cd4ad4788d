// Availability, status, accepting and progress of quests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

// The quest calls report status as a plain int32_t, so expected enum values are converted before
// comparing.
constexpr int32_t S(QuestZhuangTai z) {
  return ToInt(z);
}

using QuestRules = QuestFixture;

TEST_F(QuestRules, AvailabilityFollowsLevelPrerequisiteAndClass) {
  struct Case {
    int32_t quest;
    int32_t level;
    int32_t zhiYe;
    std::vector<int32_t> handedIn;
    bool keJie;
  };
  const Case cases[] = {
      {1, 1, 1, {}, true},    // no requirement beyond level 1
      {1, 1, 5, {}, true},    // any class
      {2, 3, 1, {1}, true},   // level and prerequisite met
      {2, 2, 1, {1}, false},  // level too low
      {2, 3, 1, {}, false},   // prerequisite not handed in
      {2, 9, 1, {5}, false},  // another quest handed in does not count
      {3, 1, 1, {}, true},    // NeedZhiYeID 2 is class 1
      {3, 1, 2, {}, false},   // not the class whose number it names
      {3, 1, 0, {}, false},  {3, 1, 5, {}, false}, {99, 30, 1, {}, false},  // no such row
  };
  // The record lives on from case to case, so the edit sets each field that a case depends on. The
  // quest manager is replaced so that it starts from that record.
  for (const Case& c : cases) {
    QuestDataManager::ResetInstance();
    StartGame([&](PlayerDate& p) {
      p.ZhiYeID = 1;  // a class the tables have, for the character state
      p.SetPlayerLevel(c.level);
      p.QuestDatas = c.handedIn;
    });
    // The class is read live from the record, so it can change after start-up.
    Record().ZhiYeID = c.zhiYe;
    EXPECT_EQ(Quests().IsKeJie(c.quest), c.keJie)
        << "quest " << c.quest << " level " << c.level << " class " << c.zhiYe;
  }
  // The sheet writes 0 in NeedQID for no prerequisite, and quest 0 counts as handed in, so such
  // rows pass that check. The last case left the handed-in list empty, hence false for quest 1.
  EXPECT_TRUE(Quests().IsWanCheng(0));
  EXPECT_FALSE(Quests().IsWanCheng(1));
}

// Walks one quest through available, accepted, reached and handed in, then shows that a failed
// requirement outranks a quest already handed in.
TEST_F(QuestRules, StatusIsTestedInOrderAvailabilityFirst) {
  StartGame();
  QuestClass npcQuest(1);
  // The query also writes its result into the object passed in, as long as no other object is
  // current for that quest.
  EXPECT_EQ(Quests().GetQuestZhuangTai(npcQuest), S(QuestZhuangTai::keJie));
  EXPECT_EQ(npcQuest.ZhuangTai(), S(QuestZhuangTai::keJie));

  // Accepted through another object (loaded from the save, say): that one carries the status.
  QuestPtr current = Accept(1);
  QuestClass otherObject(1);
  EXPECT_EQ(Quests().GetQuestZhuangTai(otherObject), S(QuestZhuangTai::WeiDaCheng));
  EXPECT_EQ(otherObject.ZhuangTai(), 0);
  Quests().AddGuaiWu(1, 10);
  // Puts an outdated status back by hand after the ten kills. The next query works it out again
  // from the progress and corrects the current object, even though it was asked about the other
  // one.
  current->SetZhuangTai(S(QuestZhuangTai::WeiDaCheng));
  EXPECT_EQ(Quests().GetQuestZhuangTai(otherObject), S(QuestZhuangTai::DaCheng));
  EXPECT_EQ(current->ZhuangTai(), S(QuestZhuangTai::DaCheng));

  ASSERT_TRUE(Quests().WanChengRenWu(1));
  EXPECT_EQ(Quests().GetQuestZhuangTai(*current), S(QuestZhuangTai::WanCheng));

  // A handed-in quest whose requirement no longer holds reads as unavailable.
  Accept(3);
  // Three herbs are the full count of quest 3, without which it could not be handed in.
  Quests().AddCaiJi(3101, 3);
  ASSERT_TRUE(Quests().WanChengRenWu(3));
  QuestClass classQuest(3);
  EXPECT_EQ(Quests().GetQuestZhuangTai(classQuest), S(QuestZhuangTai::WanCheng));
  Record().ZhiYeID = 5;
  EXPECT_EQ(Quests().GetQuestZhuangTai(classQuest), S(QuestZhuangTai::BukeJie));
  EXPECT_EQ(classQuest.ZhuangTai(), S(QuestZhuangTai::BukeJie));
}

TEST_F(QuestRules, TheSixteenthAcceptIsRefusedAndTheRecordUntouched) {
  StartGame();
  // RenWuMax is 15, so this accepts the fourteen ids 10 to 23 and leaves one place for the
  // duplicate check below.
  for (int32_t id = 10; id < 10 + QuestDataManager::RenWuMax - 1; ++id) Accept(id);
  // Already current: refused with 1 while there is room.
  auto again = std::make_shared<QuestClass>(10);
  EXPECT_EQ(Quests().AddRenWu(again), QuestDataManager::kYiJieShou);
  // The refused duplicate still gets the accepted status, but the object already in the list stays
  // the current one.
  EXPECT_EQ(again->ZhuangTai(), S(QuestZhuangTai::WeiDaCheng));
  EXPECT_NE(Quests().IsJieShou(10), again);

  Accept(24);
  ASSERT_EQ(Quests().DangQianRenWuDic().size(), 15u);
  // Copies the list of shared pointers, so the later comparison checks for the same objects in the
  // same order.
  const std::vector<QuestDataPtr> inMemory = Record().DangQianQuestDatas;
  const PlayerDate stored = StoredRecord();
  ASSERT_EQ(stored.DangQianQuestDatas.size(), 15u);

  auto sixteenth = std::make_shared<QuestClass>(25);
  EXPECT_EQ(Quests().AddRenWu(sixteenth), QuestDataManager::kRenWuShuMax);
  EXPECT_EQ(sixteenth->ZhuangTai(), 0);
  EXPECT_EQ(Quests().IsJieShou(25), nullptr);
  EXPECT_EQ(Record().DangQianQuestDatas, inMemory);
  const PlayerDate storedAfter = StoredRecord();
  // Must stop the test on a mismatch, because the loop below indexes both lists by the length of
  // the first.
  ASSERT_EQ(storedAfter.DangQianQuestDatas.size(), stored.DangQianQuestDatas.size());
  for (size_t i = 0; i < stored.DangQianQuestDatas.size(); ++i) {
    // Each StoredRecord call builds new objects, so entries are compared by value here and not by
    // pointer.
    EXPECT_EQ(*storedAfter.DangQianQuestDatas[i], *stored.DangQianQuestDatas[i]);
  }
}

TEST_F(QuestRules, AcceptedQuestsAreSharedWithTheRecordAndSaved) {
  StartGame();
  QuestPtr slimes = Accept(1);
  QuestPtr herbs = Accept(3);
  EXPECT_EQ(slimes->ZhuangTai(), S(QuestZhuangTai::WeiDaCheng));
  ASSERT_EQ(Record().DangQianQuestDatas.size(), 2u);
  // These compare pointers: the quest and the record hold one and the same data object, so
  // progress counted on the quest is in the record without copying.
  EXPECT_EQ(Record().DangQianQuestDatas[0], slimes->Data());
  EXPECT_EQ(Record().DangQianQuestDatas[1], herbs->Data());
  // No save was asked for here; accepting alone brought both quests into the store.
  EXPECT_EQ(StoredRecord().DangQianQuestDatas.size(), 2u);
}

TEST_F(QuestRules, AKillObjectiveCountsUpCapsAndThenIgnoresKills) {
  StartGame();
  struct Step {
    int32_t kills;
    int32_t count;
    std::string line;  // the quest progress line after the report
    int npcRefreshes;  // total so far
    int32_t status;
  };
  // Kills add up over the steps: 3, then 3 + 6 = 9, then 9 + 1 = 10, which reaches the target and
  // refreshes the NPCs once. The eleventh kill leaves the count at 10.
  const Step steps[] = {
      {3, 3, "Defeat Moss Slime: 3/10", 0, S(QuestZhuangTai::WeiDaCheng)},
      {6, 9, "Defeat Moss Slime: 9/10", 0, S(QuestZhuangTai::WeiDaCheng)},
      {1, 10, "Done\nDefeat Moss Slime: 10/10", 1, S(QuestZhuangTai::DaCheng)},
      {1, 10, "", 1, S(QuestZhuangTai::DaCheng)},  // reached: nothing moves, nothing shown
  };
  QuestPtr quest = Accept(1);
  for (const Step& step : steps) {
    // Cleared before each report, so the empty line expected in the last step proves that nothing
    // new was shown.
    TiShi().SetRenWuTiShi("");
    Quests().AddGuaiWu(1, step.kills);
    EXPECT_EQ(quest->Data()->JinDu, std::vector<int32_t>{step.count}) << step.line;
    EXPECT_EQ(TiShi().RenWuTiShi(), step.line);
    EXPECT_EQ(Map().NPCRefreshCount(), step.npcRefreshes) << step.line;
    EXPECT_EQ(quest->ZhuangTai(), step.status) << step.line;
  }
  // The description keeps the plain count line; the "Done" heading belongs to the prompt alone.
  EXPECT_EQ(quest->JinDuMiaoShu(), std::vector<std::string>{"Defeat Moss Slime: 10/10"});
}

TEST_F(QuestRules, AReportPastTheTargetStoresTheTarget) {
  // Seeding the record before start-up makes quest 1 current with 8 of 10 kills, as a loaded save
  // would. The report of 5 would give 13 and is cut to 10.
  StartGame([](PlayerDate& p) {
    auto saved = std::make_shared<QuestData>();
    saved->ID = 1;
    saved->JinDu = {8};
    p.DangQianQuestDatas = {saved};
  });
  Quests().AddGuaiWu(1, 5);
  EXPECT_EQ(Quests().IsJieShou(1)->Data()->JinDu, std::vector<int32_t>{10});
  EXPECT_TRUE(Quests().IsDaCheng(1));
}

// Quest 5 wants 2 slimes, 1 archer and 3 slimes as separate objectives, so one slime report moves
// the first and third together, each up to its own target.
TEST_F(QuestRules, OneReportAdvancesEveryObjectiveOnItsTargetOfTheRightKind) {
  StartGame();
  QuestPtr quest = Accept(5);
  QuestPtr herbs = Accept(3);
  EXPECT_TRUE(Quests().IsRenWu(ToInt(QuestEnum::JiSha), 1));
  EXPECT_FALSE(Quests().IsRenWu(ToInt(QuestEnum::CaiJi), 1));

  Quests().AddCaiJi(1, 1);      // a gatherable with the monster's number: another kind
  Quests().AddGuaiWu(3101, 1);  // and the other way round
  EXPECT_EQ(quest->Data()->JinDu, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(herbs->Data()->JinDu, std::vector<int32_t>{0});

  Quests().AddGuaiWu(1, 2);
  EXPECT_EQ(quest->Data()->JinDu, (std::vector<int32_t>{2, 0, 2}));
  EXPECT_EQ(TiShi().RenWuTiShi(), "Defeat Moss Slime: 2/3");  // the last objective it moved
  EXPECT_EQ(quest->JinDuMiaoShu(),
            (std::vector<std::string>{"Defeat Moss Slime: 2/2", "Defeat Heath Archer: 0/1",
                                      "Defeat Moss Slime: 2/3"}));
  // The first objective is full at 2 and stays there, while the third goes from 2 to 3.
  Quests().AddGuaiWu(1, 1);
  EXPECT_EQ(quest->Data()->JinDu, (std::vector<int32_t>{2, 0, 3}));
  EXPECT_FALSE(Quests().IsDaCheng(5));
  // With both slime objectives full, slimes are no longer wanted although the quest is still open;
  // the archer is.
  EXPECT_FALSE(Quests().IsRenWu(ToInt(QuestEnum::JiSha), 1));
  EXPECT_TRUE(Quests().IsRenWu(ToInt(QuestEnum::JiSha), 2));

  Quests().AddGuaiWu(2, 1);
  EXPECT_TRUE(Quests().IsDaCheng(5));
  EXPECT_EQ(quest->ZhuangTai(), S(QuestZhuangTai::DaCheng));
  // Filling single objectives caused no refresh; the one counted came when the whole quest was
  // reached.
  EXPECT_EQ(Map().NPCRefreshCount(), 1);
}

// The target count is 0, so a progress of 0 already meets it. Accepting still sets the
// not-yet-reached status, and the next status query turns it into reached.
TEST_F(QuestRules, AVisitQuestIsReachedOnAcceptAndNamesItsNpc) {
  StartGame();
  QuestPtr visit = Accept(4);
  EXPECT_EQ(visit->ZhuangTai(), S(QuestZhuangTai::WeiDaCheng));
  EXPECT_TRUE(Quests().IsDaCheng(4));
  EXPECT_EQ(Quests().GetQuestZhuangTai(*visit), S(QuestZhuangTai::DaCheng));
  EXPECT_EQ(visit->JinDuMiaoShu(), std::vector<std::string>{"Talk to Brun the Smith"}) << "no count to show";
  // The NPC of this quest and the Heath Archer share the number 2, yet a kill of the archer leaves
  // the visit's progress at 0.
  Quests().AddGuaiWu(2, 1);
  EXPECT_EQ(visit->Data()->JinDu, std::vector<int32_t>{0});
}

}  // namespace
