// The NPC panel on the quest fixture: the pages it builds for each quest state, and accepting
// and handing in through its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "QuestFixture.h"
#include "creatures/NPC.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "dialogue/JiaoHuUI.h"
#include "dialogue/RenWuButton.h"
#include "dialogue/RenWuJiangLi.h"
#include "ui/TiShiManager.h"
#include "pool/PoolManager.h"

namespace {

using Rows = std::vector<std::string>;

// NPC 7 gives only quest 4 (visit, reached on acceptance) and has no topics.
const std::string kNPCs =
    "ID,LeiXing,DuiBai,TalkeIDs,RenWus\n"
    "1,0,\"{\"\"s\"\":1,\"\"o\"\":0}\",[1],\"[1,2,3]\"\n"
    "2,1,\"{\"\"s\"\":0,\"\"o\"\":0}\",[0],[0]\n"
    "4,2,\"{\"\"s\"\":0,\"\"o\"\":0}\",[],[]\n"
    "7,0,\"{\"\"s\"\":0,\"\"o\"\":0}\",[0],[4]\n";
// Only the English column is filled, and the expected pages below quote it. The NPCName and
// NPCTalke keys end in the NPC's ID from kNPCs.
const std::string kNPCTexts =
    "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n"
    "NPCName_1,,,Elder Ed,,\n"
    "NPCTalke_1,,,Welcome to the village.,,\n"
    "NPCName_7,,,Old Tam,,\n"
    "NPCTalke_7,,,Fine weather for it.,,\n"
    "DaZhaoHu_1,,,Hello there.,,\n"
    "HuaTi_1,,,About the town,,\n"
    "HuaTiNeiRong_1,,,The town is old.,,\n";

// Puts the NPC panel and single NPCs into the start scene, then reads the page as rows of text and
// the two bottom buttons as a pair of labels.
class JiaoHuUITest : public QuestFixture {
 protected:
  JiaoHuUITest()
      : QuestFixture({{"NPCData/NPC", kNPCs}, {"LanguageData/NPCTextData", kNPCTexts}}),
        rt(engine::Runtime::Instance()) {
    // Both managers are dropped before use so that nothing from an earlier test remains. The item
    // manager has to be initialised again after its reset.
    PoolManager::ResetInstance();
    ItemManager::ResetInstance();
    ItemManager::Instance().Init();
  }
  // The same reset afterwards keeps this test's pooled objects and items from reaching the next
  // one.
  ~JiaoHuUITest() override {
    PoolManager::ResetInstance();
    ItemManager::ResetInstance();
  }

  // `edit` is handed to StartGame to change the character's record, so level and finished quests
  // are settled before the panel is created.
  void Open(const std::function<void(PlayerDate&)>& edit = {}) {
    StartGame(edit);
    engine::Runtime::BuildScope build(rt);
    engine::Object& o = rt.StartScene().CreateObject("JiaoHuUI");
    panel = o.AddComponent<JiaoHuUI>();
  }

  NPC& Place(int32_t id) {
    {
      // The id is set while the build scope is still open, and the inner braces close that scope
      // before time moves on, so the NPC runs its first frame with its id in place.
      engine::Runtime::BuildScope build(rt);
      engine::Object& o = rt.StartScene().CreateObject("NPC_" + std::to_string(id));
      o.AddComponent<engine::Sprite>();
      o.AddComponent<engine::CircleCollider2D>(24.0f, true)->SetStatic(true);
      npc = o.AddComponent<NPC>();
      npc->id = id;
    }
    // 0.04 s in frames of 0.02 s lets the NPC run two frames before a test uses it.
    rt.Advance(0.04, 0.02f);
    return *npc;
  }

  Rows Page() const { return panel->NeiRong(); }
  // The quest button of `id` on the page shown, pressed.
  void Press(int32_t id) {
    // Rows mix plain texts, headings and quest buttons, so the cast picks out the buttons. The
    // loop ends with the press because pressing changes the page whose rows it walks.
    for (RenWuText* row : panel->Rows()) {
      auto* b = dynamic_cast<RenWuButton*>(row);
      if (b && b->Quest() && b->Quest()->ID() == id) return b->myButton->Press();
    }
    ADD_FAILURE() << "no button for quest " << id;
  }
  // The same search without the press. It returns null when the page has no button for the quest,
  // so callers that read the icon directly rely on the quest being listed.
  RenWuButton* Button(int32_t id) const {
    for (RenWuText* row : panel->Rows()) {
      auto* b = dynamic_cast<RenWuButton*>(row);
      if (b && b->Quest() && b->Quest()->ID() == id) return b;
    }
    return nullptr;
  }
  // The label of a bottom button, or "" when it is hidden.
  static std::string Label(engine::ui::Button* b, engine::ui::Text* t) {
    // A button can be hidden while its text still holds an old label, so visibility is checked
    // before the text is read.
    return b && b->GetObject().ActiveSelf() ? t->Value() : std::string();
  }
  std::pair<std::string, std::string> Buttons() const {
    return {Label(panel->Button_L.Get(), panel->ButtonText_L.Get()),
            Label(panel->Button_R.Get(), panel->ButtonText_R.Get())};
  }

  engine::Runtime& rt;
  JiaoHuUI* panel = nullptr;
  NPC* npc = nullptr;
};

TEST_F(JiaoHuUITest, TheQuestPageShowsTheButtonsOfItsStatus) {
  Open();
  NPC& elder = Place(1);
  panel->SetUI(&elder);
  // Quests 1 and 3 (for the character's class, no name text) are available; 2 needs quest 1.
  EXPECT_EQ(Page(), (Rows{"Welcome to the village.", " ", "Available Quests", "Slime Trouble", "",
                          " ", "Topics", "About the town"}));
  EXPECT_EQ(Button(1)->IconImage->path, "UI/Quest_Available");
  EXPECT_EQ(Buttons(), (std::pair<std::string, std::string>{"", ""}));

  Press(1);
  EXPECT_EQ(panel->UIZhuangTai(), JiaoHuUI::kRenWuYe);
  EXPECT_EQ(Buttons(), (std::pair<std::string, std::string>{"Decline", "Accept"}));
  EXPECT_EQ(Page(), (Rows{"The slimes keep multiplying.", " ", "Objectives", "Defeat 10 Moss Slimes",
                          "Defeat Moss Slime: 0/10", " ", "Rewards", ""}));
  // The reward row shows icons instead of words, which is why its text is empty in the page above.
  // The cast gives access to the icon count.
  auto* rewards = dynamic_cast<RenWuJiangLi*>(panel->Rows().back());
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->IconCount(), 2);
  panel->DianJi_L();  // decline: back to the main page, nothing accepted
  EXPECT_EQ(panel->UIZhuangTai(), JiaoHuUI::kZhuYe);
  EXPECT_EQ(Quests().IsJieShou(1), nullptr);

  // Pressing again works because declining left the quest on offer.
  Press(1);
  panel->DianJi_R();
  EXPECT_EQ(TiShi().LastTiShi(), "Quest accepted");
  EXPECT_EQ(elder.RenWuIcon(), 3);  // the marker followed at once
  EXPECT_EQ(Page(), (Rows{"Welcome to the village.", " ", "Quests in Progress", "Slime Trouble",
                          " ", "Available Quests", "", " ", "Topics", "About the town"}));
  EXPECT_EQ(Button(1)->IconImage->path, "UI/Quest_Active");
  Press(1);
  EXPECT_EQ(Buttons(), (std::pair<std::string, std::string>{"Back", ""}));
  panel->DianJi_R();  // no right button: nothing to do but go back
  EXPECT_EQ(panel->UIZhuangTai(), JiaoHuUI::kZhuYe);

  // Ten kills meet the objective exactly. The page is then built anew with SetUI before the button
  // is looked up.
  Quests().AddGuaiWu(1, 10);
  panel->SetUI(&elder);
  EXPECT_EQ(Button(1)->IconImage->path, "UI/Quest_Complete");
  Press(1);
  // The right button is back, now for handing in; while the quest was unfinished there was none.
  EXPECT_EQ(Buttons(), (std::pair<std::string, std::string>{"Back", "Complete Quest"}));
  EXPECT_EQ(Page().at(4), "Defeat Moss Slime: 10/10");
}

TEST_F(JiaoHuUITest, ASixteenthQuestIsRefusedAndStaysAvailable) {
  Open();
  // The ids start at 10 so that quest 1 is not among those taken and is still on offer when the
  // limit is reached.
  for (int32_t id = 10; id < 10 + QuestDataManager::RenWuMax; ++id) Accept(id);
  NPC& elder = Place(1);
  panel->SetUI(&elder);
  Press(1);
  panel->DianJi_R();
  EXPECT_EQ(TiShi().CuoWuTiShi(), "You cannot take on more quests");
  EXPECT_EQ(Quests().IsJieShou(1), nullptr);
  EXPECT_EQ(panel->UIZhuangTai(), JiaoHuUI::kZhuYe);
  const Rows page = Page();
  // The accepted quests may put other sections in front, so the heading is searched for instead of
  // being expected at a fixed row.
  const auto heading = std::find(page.begin(), page.end(), "Available Quests");
  ASSERT_NE(heading, page.end());
  EXPECT_EQ(*(heading + 1), "Slime Trouble");
}

TEST_F(JiaoHuUITest, AFullBagRefusesItemRewardsAndPaysNothingUntilThereIsRoom) {
  // Quest 2 (after quest 1, from level 3) pays a sword, two potions and 10 gold.
  Open([](PlayerDate& r) {
    r.SetPlayerLevel(3);
    r.QuestDatas = {1};
  });
  Accept(2);
  Quests().AddGuaiWu(2, 5);
  FillBag(1);  // the sword and the potions need two entries
  NPC& elder = Place(1);
  // Gold and notices are noted before the attempt, so that a refusal can be shown to pay no part
  // of the reward, not even the gold, which needs no bag entry.
  const int64_t gold = PlayerManager::Instance().PlayerJinBi();
  const int notices = TiShi().ItemNoticeCount();

  panel->SetUI(&elder);
  Press(2);
  panel->DianJi_R();
  EXPECT_EQ(TiShi().CuoWuTiShi(), "Your bag is full.");
  EXPECT_NE(Quests().IsJieShou(2), nullptr);
  EXPECT_EQ(PlayerManager::Instance().PlayerJinBi(), gold);
  EXPECT_EQ(TiShi().ItemNoticeCount(), notices);
  EXPECT_EQ(panel->UIZhuangTai(), JiaoHuUI::kZhuYe);

  // Taking one entry out of the record gives the second free one. Init follows so that the manager
  // takes up the changed record.
  Record().BeiBaoDatas.pop_back();
  PlayerManager::Instance().Init();
  // The refusal went back to the main page with the quest still listed, so its button can be
  // pressed again without a new SetUI.
  Press(2);
  panel->DianJi_R();
  EXPECT_EQ(Quests().IsJieShou(2), nullptr);
  EXPECT_TRUE(Quests().IsWanCheng(2));
  EXPECT_EQ(PlayerManager::Instance().PlayerJinBi(), gold + 10);
  // Three notices cover the whole reward, and they come with this second attempt alone.
  EXPECT_EQ(TiShi().ItemNoticeCount(), notices + 3);
  EXPECT_EQ(TiShi().LastTiShi(), "Quest complete!");
}

TEST_F(JiaoHuUITest, AnNPCWhoseQuestsAreAllHandedInAndWithoutTopicsOnlyGreets) {
  Open();
  NPC& tam = Place(7);
  panel->SetUI(&tam);
  // Quest 4 has no name text, so its row is empty. No Topics heading appears because this NPC has
  // none.
  EXPECT_EQ(Page(), (Rows{"Fine weather for it.", " ", "Available Quests", ""}));
  Press(4);
  panel->DianJi_R();  // a visit with nothing to count is reached at once
  EXPECT_EQ(Button(4)->IconImage->path, "UI/Quest_Complete");
  Press(4);
  EXPECT_EQ(Buttons(), (std::pair<std::string, std::string>{"Back", "Complete Quest"}));
  panel->DianJi_R();
  EXPECT_TRUE(Quests().IsWanCheng(4));
  // With the last quest handed in, its heading and the spacer row go too, leaving just the
  // greeting.
  EXPECT_EQ(Page(), (Rows{"Fine weather for it."}));
  // The marker over the NPC is cleared by the hand-in itself; no time is advanced in between.
  EXPECT_EQ(tam.RenWuIcon(), 0);

  panel->CloseUI();
  EXPECT_FALSE(panel->IsShown());
}

}  // namespace
