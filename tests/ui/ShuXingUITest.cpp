// The attribute sheet of the real start scene: pending points, spending them, the lines.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "data/LanguageDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"
#include "hud/ShuXingUI.h"
#include "ui/XueTiao.h"

namespace {

class ShuXingUITest : public HudFixture {
 protected:
  // Looks the sheet up through the UI manager on each call, so the town must have been entered
  // before a test uses it.
  ShuXingUI& Sheet() { return *UI().ShuXingXinXiUI()->GetComponent<ShuXingUI>(); }
  /// A level-2 character (5 points) that has spent two on strength: 3 unspent.
  void ThreeUnspent() {
    EnterTown();
    // The level comes first because it grants the points that the next call spends: 5 granted, 2
    // put on strength, 3 left. All of this happens before the sheet opens, so it opens with
    // nothing pending.
    PM().GetPlayerDate().SetPlayerLevel(2);
    PM().AddShuXingDian(PlayerManager::kStrCode, 2);
    ASSERT_EQ(PM().ShengYuDian(), 3);
    hud->PlayerButton->Press();
    ASSERT_TRUE(UI().ShuXingXinXiUI()->ActiveSelf());
  }
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->GetObject().ActiveSelf(); }
};

TEST_F(ShuXingUITest, PendingPointsShowInTheTextsAndTheButtons) {
  ThreeUnspent();
  const std::string label = LanguageDataManager::Instance().GetLanguageText("Text_ShengYuDian");
  // Read after the helper's two points went in, so this is the number the strength text shows in
  // front of the pending part.
  const int32_t str = PM().PlayerStr();
  const struct {
    // Further presses in this row, not a total. The rows share one sheet and build on each other:
    // 0, 2 and 1 presses make 0, 2 and 3 pending, leaving 3, 1 and 0 in the text.
    int adds;
    std::string points;
    bool addShown;
  } cases[] = {{0, label + ": 3", true}, {2, label + ": 1", true}, {1, label + ": 0", false}};
  int pending = 0;
  for (const auto& c : cases) {
    for (int i = 0; i < c.adds; ++i) Sheet().Button_Str->Press();
    pending += c.adds;
    EXPECT_EQ(Sheet().ShengYuText->Value(), c.points) << pending << " pending";
    // All four add buttons draw on the same remaining points, so they vanish together once the
    // third point is pending, although only strength was pressed.
    for (const auto* b : {&Sheet().Button_Str, &Sheet().Button_Dex, &Sheet().Button_Vit, &Sheet().Button_Ene})
      EXPECT_EQ(Shown(*b), c.addShown) << pending << " pending";
    EXPECT_EQ(Shown(Sheet().Button_QueRen), pending > 0);
    EXPECT_EQ(Shown(Sheet().Button_ChongZhi), pending > 0);
    // Pending points are not spent yet: the manager still holds 3 unspent ones even when the text
    // says 0, and the reset stays hidden.
    EXPECT_FALSE(Shown(Sheet().ChongZhiButton));
  }
  EXPECT_EQ(Sheet().StrText->Value(), std::to_string(str) + "<color=#4169e0> + 3</color>");
  Sheet().Button_ChongZhi->Press();  // cancel: nothing was spent
  EXPECT_EQ(Sheet().StrText->Value(), std::to_string(str));
  EXPECT_EQ(PM().ShengYuDian(), 3);
}

TEST_F(ShuXingUITest, ConfirmSpendsThePointsAndTheCharacterFightsWithThem) {
  ThreeUnspent();
  const int32_t str = PM().PlayerStr();
  const int64_t hpMax = PM().PlayerHPMax();
  // One strength and two vitality points use up all 3, which is what lets the reset button appear
  // after the confirmation.
  Sheet().Button_Str->Press();
  Sheet().Button_Vit->Press();
  Sheet().Button_Vit->Press();
  Sheet().Button_QueRen->Press();
  EXPECT_EQ(PM().PlayerStr(), str + 1);
  EXPECT_EQ(PM().ShengYuDian(), 0);
  // Only the direction is checked, so the health gained per vitality point can change without
  // breaking this test.
  EXPECT_GT(PM().PlayerHPMax(), hpMax);
  EXPECT_EQ(player->Str(), str + 1) << "the character in the world reads its new numbers";
  // The HUD writes health without spaces around the slash, unlike the first line of the sheet.
  EXPECT_EQ(hud->HP->Value(), std::to_string(PM().PlayerHP()) + "/" + std::to_string(PM().PlayerHPMax()));
  // Nothing left: only the reset shows, and it takes every spent point back.
  for (const auto* b : {&Sheet().Button_Str, &Sheet().Button_QueRen, &Sheet().Button_ChongZhi})
    EXPECT_FALSE(Shown(*b));
  ASSERT_TRUE(Shown(Sheet().ChongZhiButton));
  Sheet().ChongZhiButton->Press();
  // The 2 points from the helper and the 3 confirmed here come back together.
  EXPECT_EQ(PM().ShengYuDian(), 5);
}

TEST_F(ShuXingUITest, TheLinesFollowTheirOrderAndABlockOfZeroHasNoLine) {
  EnterTown();
  // A precondition for the fixed indexes below: they count on there being no block line in front
  // of the resistances.
  ASSERT_EQ(PM().PlayerBlock(), 0) << "a new character carries no shield";
  hud->PlayerButton->Press();
  LanguageDataManager& lang = LanguageDataManager::Instance();
  const std::string labels[] = {lang.GetLanguageText("HP"),
                                lang.GetLanguageText(PM().PlayerAttackRange() == AttackRangeEnum::Melee ? "Attack_J" : "Attack_Y"),
                                lang.GetLanguageText("Accuracy"), lang.GetLanguageText("Defense"),
                                lang.GetLanguageText("Res_Fire")};
  const std::vector<std::string>& lines = Sheet().ShuXingStrList;
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], labels[0] + ": " + std::to_string(PM().PlayerHP()) + " / " + std::to_string(PM().PlayerHPMax()));
  // A match of rfind at position 0 is a prefix test: the label and its place are checked, the
  // value is left open.
  EXPECT_EQ(lines[2].rfind(labels[1] + ": ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind(labels[2] + ": ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind(labels[3] + ": ", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind(labels[4] + ": ", 0), 0u) << "no block line before the resistances";
  // Nine fixed lines, then one for each entry of the magic dictionary.
  EXPECT_EQ(lines.size(), 9u + PM().PlayerMagicDic().Count());
}

}  // namespace
