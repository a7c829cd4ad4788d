/*
 * Tests the numbers that belong to the player: experience, level, attribute points, gold and
 * potion thresholds. Changes go through PlayerManager or the setters of PlayerDate, and Restart
 * then loads everything again, so what is still there afterwards was really saved. The last test
 * turns this round: it saves a record that the tables do not cover and expects the start to throw.
 */
#include "PlayerWorld.h"
#include "data/ContentError.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"
#include "save/FangZuoBi.h"
#include "save/PlayerDate.h"
#include "save/SaveManager.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace playertest {
namespace {

class LevelTest : public PlayerWorld {
 public:
  // Starts no game, because the tests begin at different levels.
  void SetUp() override { LoadTables(); }
};

TEST_F(LevelTest, ExperienceGivesAtMostOneLevelPerCall) {
  struct Case {
    const char* name;
    int32_t level;
    int64_t exp;
    std::vector<int64_t> gains;
    int32_t levelAfter;
    int64_t expAfter;
  };
  // The need depends on the level: 100 at level 5, 50 at level 6. So 90 + 250 = 340 leaves 240 at
  // level 6, already past the next need, and it takes another call, even with a gain of 1, to
  // reach level 7 with 241 - 50 = 191.
  const Case cases[] = {
      {"below the need", 1, 0, {99}, 1, 99},
      {"exactly the need", 1, 0, {100}, 2, 0},
      {"the rest stays even beyond the next need", 5, 90, {250}, 6, 240},
      {"the next gain of 1 then levels again", 5, 90, {250, 1}, 7, 191},
      {"29 to 30 clears the experience", 29, 900, {500}, 30, 0},
      {"nothing at 30", 30, 0, {100000}, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(c.level);
    PM().GetPlayerDate().SetPlayerEXP(c.exp);
    for (int64_t gain : c.gains) PM().AddEXP(gain);
    EXPECT_EQ(PM().PlayerLevel(), c.levelAfter);
    EXPECT_EQ(PM().PlayerEXP(), c.expAfter);
    EXPECT_TRUE(FangZuoBi::InStep(PM().GetPlayerDate()));
  }
}

TEST_F(LevelTest, ALevelUpFillsHPAndMPAndTellsThePlayerAndTheNPCs) {
  Start(1);
  PM().GetPlayerDate().SetPlayerHP(3);
  PM().GetPlayerDate().SetPlayerMP(0);
  // Half of the 100 needed: no level, so neither a message nor an NPC refresh may happen yet.
  PM().AddEXP(50);
  EXPECT_EQ(Map().NPCRefreshCount(), 0);
  EXPECT_EQ(TiShi().LastTiShi(), "");
  PM().AddEXP(50);
  EXPECT_EQ(PM().PlayerLevel(), 2);
  EXPECT_EQ(PM().PlayerHP(), 57);  // 55 + 2 per level
  EXPECT_EQ(PM().PlayerMP(), 11);
  EXPECT_EQ(TiShi().LastTiShi(), "Level up!");
  EXPECT_EQ(Map().NPCRefreshCount(), 1);
}

TEST_F(LevelTest, PointsAreEarnedSpentAndTakenBack) {
  Start(1);
  EXPECT_EQ(PM().ShengYuDian(), 0);
  PM().AddShuXingDian(101, 1);
  EXPECT_EQ(PM().GetPlayerDate().Str_Add, 0);

  // Setting the level is enough to earn points: level 1 gives none, level 2 gives 5.
  PM().GetPlayerDate().SetPlayerLevel(2);
  EXPECT_EQ(PM().ShengYuDian(), 5);
  // A request is granted in full or not at all; asking for 6 of 5 points spends none.
  PM().AddShuXingDian(101, 6);  // more than there is
  PM().AddShuXingDian(999, 1);  // no such attribute
  EXPECT_EQ(PM().ShengYuDian(), 5);
  struct Code {
    int32_t id;
    int32_t PlayerDate::*member;
  };
  // Each code raises its own attribute, found through the member pointer. Four single points leave
  // 5 - 4 = 1.
  for (const Code& c : {Code{101, &PlayerDate::Str_Add}, Code{212, &PlayerDate::Dex_Add},
                        Code{232, &PlayerDate::Vit_Add}, Code{323, &PlayerDate::Ene_Add}}) {
    PM().AddShuXingDian(c.id, 1);
    EXPECT_EQ(PM().GetPlayerDate().*c.member, 1) << c.id;
  }
  EXPECT_EQ(PM().ShengYuDian(), 1);
  EXPECT_EQ(PM().PlayerStr(), 31);

  Restart();  // spent points were saved at once
  EXPECT_EQ(PM().ShengYuDian(), 1);
  EXPECT_TRUE(PM().ChongZhiDianShu());
  // The reset returns the 4 spent points to the 1 still free.
  EXPECT_EQ(PM().ShengYuDian(), 5);
  EXPECT_TRUE(PM().ChongZhiDianShu());  // free, any number of times
  Restart();
  EXPECT_EQ(PM().ShengYuDian(), 5);
  EXPECT_TRUE(FangZuoBi::InStep(PM().GetPlayerDate()));
}

TEST_F(LevelTest, GoldNeverGoesBelowZeroAndIsSaved) {
  Start(1);
  PM().AddJinBi(10);
  // Taking 25 from 10 stops at 0 and leaves no debt, so the later 40 - 15 gives exactly 25.
  PM().RemoveJinBi(25);
  EXPECT_EQ(PM().PlayerJinBi(), 0);
  PM().AddJinBi(40);
  PM().RemoveJinBi(15);
  Restart();
  EXPECT_EQ(PM().PlayerJinBi(), 25);
  EXPECT_FALSE(DataManager::Instance().GetGameDate().IsZuoBi);
}

TEST_F(LevelTest, PotionThresholdsStartAtHalfAndAreKeptInTheStore) {
  Start(1);
  EXPECT_FLOAT_EQ(PM().HeHongFloat(), 0.5f);
  EXPECT_FLOAT_EQ(PM().HeLanFloat(), 0.5f);
  EXPECT_FLOAT_EQ(PM().ChiShiFloat(), 0.5f);
  // The codes are 0, 1 and 10. The 0.9 sent to code 2 differs from all values expected below, so
  // it would show up if it landed in one of them.
  PM().SetHeYao(0, 0.3f);
  PM().SetHeYao(1, 0.7f);
  PM().SetHeYao(10, 0.2f);
  PM().SetHeYao(2, 0.9f);  // no such threshold
  Restart();
  EXPECT_FLOAT_EQ(PM().HeHongFloat(), 0.3f);
  EXPECT_FLOAT_EQ(PM().HeLanFloat(), 0.7f);
  EXPECT_FLOAT_EQ(PM().ChiShiFloat(), 0.2f);
  EXPECT_FLOAT_EQ(SaveManager::Instance().LoadFloat("PlayerSheZhi_HeHong"), 0.3f);
}

TEST_F(LevelTest, ARecordTheTablesCannotExplainStopsTheStart) {
  struct Case {
    const char* name;
    void (*spoil)(PlayerDate&);
  };
  const Case cases[] = {
      {"unknown class", [](PlayerDate& d) { d.ZhiYeID = 42; }},
      {"unknown item",
       [](PlayerDate& d) {
         // The slot needs a record before an id can be set in it.
         d.ZhuangBei_Shou_L = std::make_shared<ItemsData>();
         d.ZhuangBei_Shou_L->ItemID = 424242;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(1);
    c.spoil(PM().GetPlayerDate());
    // Saved directly, so the spoiled record is what Restart reads back.
    DataManager::Instance().SaveGameDate();
    EXPECT_THROW(Restart(), ContentError);
  }
}

}  // namespace
}  // namespace playertest
