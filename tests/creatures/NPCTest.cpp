/*
 * Checks NPCs and the quest markers around them on the quest fixture's map. Tests place NPCs and a
 * bare player body by hand, advance the runtime so that the components pick up their data and
 * overlaps, then compare icons, texts and stock. Quest progress comes through accepting quests,
 * kills and gathering, and the markers on NPCs, monsters and herbs have to follow it. The speech
 * bubble is measured on its own with texts of different lengths.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/DuiBai.h"
#include "engine/render/SpriteRenderer.h"
#include "creatures/GuaiWu.h"
#include "creatures/NPC.h"
#include "data/LanguageDataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "items/ItemManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "save/SaveManager.h"
#include "world/ChangJingManager.h"

namespace {

class NPCTest : public QuestFixture {
 protected:
  NPCTest() : rt(engine::Runtime::Instance()) {
    // The item manager is made anew and initialised before StartGame, and dropped again in the
    // destructor, so items do not carry over from one test to the next.
    ItemManager::ResetInstance();
    ItemManager::Instance().Init();
    StartGame();
  }
  ~NPCTest() override { ItemManager::ResetInstance(); }

  // An NPC as the map places it: picture, area, id.
  NPC& Place(int32_t id, engine::Vec2 at) {
    engine::Runtime::BuildScope build(rt);
    engine::Object& o = rt.StartScene().CreateObject("NPC_" + std::to_string(id));
    o.SetTag("NPC");
    o.SetPosition(at);
    o.AddComponent<engine::Sprite>();
    o.AddComponent<engine::CircleCollider2D>(24.0f, true)->SetStatic(true);
    NPC* npc = o.AddComponent<NPC>();
    // Set while the build scope is still open. The row, name and stock that belong to the id
    // appear once the runtime runs, so tests advance it before they look at the NPC.
    npc->id = id;
    return *npc;
  }
  // No creature component sits on this object: the NPC has to notice the player by the tagged body
  // on the player layer alone.
  engine::Object& Walker(engine::Vec2 at) {
    engine::Runtime::BuildScope build(rt);
    engine::Object& o = rt.StartScene().CreateObject("Player");
    o.SetTag("Player");
    o.SetLayer(GetCreatureLayers().player);
    o.SetPosition(at);
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>(8.0f, false);
    return o;
  }
  std::string NPCText(const std::string& key) {
    return LanguageDataManager::Instance().GetNPCLanguageText(key);
  }
  engine::Runtime& rt;
};

TEST_F(NPCTest, TheMarkerFollowsTheStatesOfItsQuests) {
  using Z = QuestZhuangTai;
  struct Case {
    std::vector<Z> states;
    int32_t icon;
  };
  // The highest-ranking state decides, wherever it stands in the list: {BukeJie, keJie, WanCheng}
  // gives 2 because keJie outranks both neighbours, and a single DaCheng lifts a list that would
  // otherwise give 3 to 4. An empty list gives -1, which is no index.
  for (const Case& c :
       {Case{{}, -1}, Case{{Z::WanCheng, Z::WanCheng}, 0}, Case{{Z::BukeJie}, 1},
        Case{{Z::BukeJie, Z::keJie, Z::WanCheng}, 2}, Case{{Z::keJie, Z::WeiDaCheng}, 3},
        Case{{Z::keJie, Z::WeiDaCheng, Z::DaCheng}, 4}}) {
    std::vector<int32_t> s;
    for (Z z : c.states) s.push_back(ToInt(z));
    EXPECT_EQ(NPC::RenWuIconIndex(s), c.icon) << s.size();
  }

  // NPC 1 gives quests 1 to 3: one available, then accepted, then its kills done.
  NPC& elder = Place(1, {0, 0});
  rt.Advance(0.04, 0.02f);
  EXPECT_EQ(elder.RenWuIcon(), 2);
  EXPECT_EQ(elder.RenWuTiShiImage->Path(), "Marks/Quest_Available");
  Accept(1);
  Map().GengXinNPCZhuangTai();
  EXPECT_EQ(elder.RenWuIcon(), 3);
  // Ten kills are credited in one call. No refresh follows, unlike after Accept, so the credit
  // itself has to bring the marker up to date.
  Quests().AddGuaiWu(1, 10);
  EXPECT_EQ(elder.RenWuIcon(), 4);
  EXPECT_TRUE(elder.RenWuTiShiImage->GetObject().ActiveSelf());
  EXPECT_EQ(elder.MiNiMapIcon->Path(), "Marks/Quest_Complete");
  EXPECT_EQ(Map().AllNPC(), std::vector<NPC*>{&elder});  // registered once
}

TEST_F(NPCTest, NameGreetingAndTheBlacksmithsStock) {
  NPC& elder = Place(1, {0, 0});
  NPC& smith = Place(2, {500, 0});
  rt.Advance(0.04, 0.02f);
  EXPECT_EQ(elder.NameText->Text(), NPCText("NPCName_1"));
  // An NPC with a function shows its type in brackets after the name; the elder, which has none,
  // shows the bare name. The gap comes from the language manager, so the expected text follows the
  // loaded language.
  EXPECT_EQ(smith.NameText->Text(), NPCText("NPCName_2") + LanguageDataManager::Instance().WordGap() + "(" +
                                            NPCText("LeiXing_1") + ")");
  EXPECT_TRUE(smith.IsGongNeng());
  EXPECT_FALSE(elder.IsGongNeng());
  EXPECT_TRUE(elder.XieDaiItemsList().empty());
  ASSERT_FALSE(smith.XieDaiItemsList().empty());  // generated: up to 20
  EXPECT_LE(smith.XieDaiItemsList().size(), 20u);
  // A copy of the pointer, not a reference into the list, because the purchase removes that very
  // entry.
  const ItemPtr bought = smith.XieDaiItemsList().front();
  const size_t before = smith.XieDaiItemsList().size();
  smith.GouMaiItem(bought);
  EXPECT_EQ(smith.XieDaiItemsList().size(), before - 1);

  // Starts more than 350 units from both NPCs, far outside their areas of radius 24, so the later
  // move to {10, 0} is a real entry and the move back a real exit.
  engine::Object& walker = Walker({300, 300});
  rt.Advance(0.04, 0.02f);
  walker.SetPosition({10, 0});
  rt.Advance(0.04, 0.02f);
  EXPECT_TRUE(elder.IsPlayerNear());
  EXPECT_TRUE(elder.XuanZeGO->ActiveSelf());
  EXPECT_EQ(elder.LastSay(), NPCText("DaZhaoHu_1"));
  // The welcome rises in the speech bubble and goes after a few seconds.
  ASSERT_TRUE(elder.DuiBaiZuJian);
  EXPECT_EQ(elder.DuiBaiZuJian->Text(), NPCText("DaZhaoHu_1"));
  EXPECT_TRUE(elder.DuiBaiZuJian->IsShowing());
  rt.Advance(4.0, 0.02f);
  EXPECT_FALSE(elder.DuiBaiZuJian->IsShowing());
  walker.SetPosition({300, 300});
  rt.Advance(0.04, 0.02f);
  EXPECT_FALSE(elder.IsPlayerNear());
  EXPECT_FALSE(elder.XuanZeGO->ActiveSelf());

  // A stock kept under the NPC's key replaces the generated one.
  std::vector<ItemsDataPtr> kept;
  for (int32_t itemID : {1001, 1002}) {
    auto d = std::make_shared<ItemsData>();
    d->ItemID = itemID;
    d->XiYouDu = 1;
    d->ShuLiang = 1;
    kept.push_back(d);
  }
  // The key ends in the NPC's id, 2 for the smith. The smith already generated its stock above, so
  // GetNPCData is called by hand to make it read again.
  SaveManager::Instance().Save("NPCItems_2", kept);
  smith.GetNPCData();
  ASSERT_EQ(smith.XieDaiItemsList().size(), 2u);
  EXPECT_EQ(smith.XieDaiItemsList()[0]->ItemID(), 1001);
  EXPECT_EQ(smith.XieDaiItemsList()[1]->ItemID(), 1002);
}

TEST_F(NPCTest, KillsAndGatheringCountForQuestsWhoseTargetsShowTheQuestMarker) {
  // The other tests here place NPCs by hand; this one asks the map for monsters and a herb, which
  // come from the creature templates.
  RegisterCreatureTemplates();
  rt.Advance(0.02, 0.02f);
  GuaiWu* slime = Map().GetGuaiWu(1, {0, 0});
  GuaiWu* archer = Map().GetGuaiWu(2, {300, 0});
  ASSERT_TRUE(slime && archer);
  EXPECT_EQ(slime->MiNiMapPath(), "MiniMap/Guai_0");
  Accept(1);  // kill 10 Moss Slimes
  // The archer is the control: the refresh must change the quest's target and leave the other
  // monster's picture alone.
  Map().GengXinGuaiWuZhuangTai();
  EXPECT_EQ(slime->MiNiMapPath(), "MiniMap/Guai_1");
  EXPECT_EQ(archer->MiNiMapPath(), "MiniMap/Guai_0");
  // The kill counts for the quest even though no attacker is passed.
  slime->ShouShang(nullptr, 1000, AttackRangeEnum::Melee, nullptr);
  EXPECT_EQ(Quests().IsJieShou(1)->Data()->JinDu.at(0), 1);

  CaiJiWuClass* herb = Map().GetCaiJi(static_cast<int32_t>(CaiJiLeiXing::YaoCao), 3101, {0, 300});
  ASSERT_NE(herb, nullptr);
  // Before the quest the herb shows the second picture of its list, and as a quest target the last
  // one.
  EXPECT_EQ(herb->MiNiMapPath(), herb->MiNiMapSprites[1]);
  Accept(3);  // gather 3 Bloodstop Herbs
  Map().GengXinCaijiWuZhuangTai();
  EXPECT_EQ(herb->MiNiMapPath(), herb->MiNiMapSprites.back());
  herb->CaiJiWanCheng();
  EXPECT_EQ(Quests().IsJieShou(3)->Data()->JinDu.at(0), 1);
}

TEST_F(NPCTest, TheSpeechBubbleIsSizedByItsLengthAndItsLinesFit) {
  NPC& elder = Place(1, {0, 0});
  rt.Advance(0.04, 0.02f);
  DuiBai& bubble = *elder.DuiBaiZuJian;
  struct Case {
    std::string text;
    engine::Vec2 size;
  };
  // Width is 10 units per character up to ten: 1 gives 10, 7 give 70, 10 give 100. Beyond that the
  // height decides: 19 characters still get 20, while 25 get 40. Characters count, not bytes: the
  // ten Chinese ones take 30 bytes in UTF-8 and still give a width of 100.
  for (const Case& c : {Case{std::string(25, 'a'), {100, 40}}, Case{"abcdefg", {70, 20}},
                        Case{"一二三四五六七八九十", {100, 20}}, Case{"!", {10, 20}},
                        Case{"一二三四五六七八九十一二三四五六七八九", {100, 20}}}) {
    SCOPED_TRACE(c.text);
    bubble.SetDuiBai(c.text);
    EXPECT_EQ(bubble.DuiBaiKuangRT, c.size);
    EXPECT_EQ(bubble.KuangImage->Path(), "UI/DuiBai_" + std::to_string(int(c.size.x)) + "x" +
                                             std::to_string(int(c.size.y)));
    // Every character is on a line, and the lines fit the box's height.
    std::string joined;
    for (const std::string& line : bubble.Lines()) joined += line;
    EXPECT_EQ(joined.size(), c.text.size());
    // A line is taken to be 1.25 times the font size high, so two lines in a box of height 20 need
    // a font of 8 or less. The 0.01 absorbs float rounding.
    EXPECT_LE(bubble.Lines().size() * bubble.FontSize() * 1.25f, c.size.y + 0.01f);
  }
}

TEST_F(NPCTest, AnIdWithoutARowHasNoDataAndIgnoresThePlayer) {
  NPC& nobody = Place(77, {0, 0});
  // Stands right on the NPC, so distance cannot be the reason that it goes unnoticed.
  Walker({0, 0});
  rt.Advance(0.06, 0.02f);
  EXPECT_FALSE(nobody.NPCClass().has_value());
  EXPECT_FALSE(nobody.IsPlayerNear());
}

}  // namespace
