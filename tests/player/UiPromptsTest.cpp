// The prompts and the wear warning as the game's items and character drive them.
#include "PlayerWorld.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "ui/NaiJiuTiShi.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/TiShiManager.h"
#include "ui/TiShi_R.h"
#include "ui/UI_TiShi.h"
#include "ui/UI_TiShi_R_WenBen.h"

namespace playertest {
namespace {

// Each test starts with the standard tables and a level 1 character. The prompts are reached
// through TiShi() and the wear warning through HUD().
class UiPromptsTest : public PlayerWorld {
 public:
  void SetUp() override {
    LoadTables();
    Start(1);
  }
  // The notice on top: the last child of the notices' parent.
  TiShi_R& LastNotice() { return *TiShi().FuJi_R()->Children().back()->GetComponent<TiShi_R>(); }
  static std::string Shown(const engine::Ref<engine::ui::Text>& t) { return t->Value(); }
  // Moves the shared runtime on by `s` seconds, which is how the toasts get to time out.
  void Advance(double s) { engine::Runtime::Instance().Advance(s); }
};

TEST_F(UiPromptsTest, APotionStackThatMergedCompletelyStillShowsWhatItBrought) {
  Give(kPotion, 5);
  ItemPtr more = Make(kPotion, 5);
  ASSERT_TRUE(PM().AddBeiBaoItem(more));
  EXPECT_EQ(more->ItemConut(), 0);  // all of it went into the stack already held
  // The count is passed beside the item because the merge left `more` at 0; a notice that read the
  // item would lose the five potions.
  TiShi().SetTiShi_R(more, 5);
  EXPECT_EQ(Shown(LastNotice().ShuLiangText), "+5");
  // A single sword reports its own count.
  TiShi().SetTiShi_R(Make(kSword), 1);
  EXPECT_EQ(Shown(LastNotice().ShuLiangText), "+1");
  EXPECT_EQ(TiShi().ItemNoticeCount(), 2);
}

TEST_F(UiPromptsTest, RareFindsShineAndMagicOnesDoNot) {
  struct Case {
    int32_t quality;
    bool shine;
  } cases[] = {{4, false}, {5, true}, {8, true}, {1, false}};
  // The cases stand on both sides of the limit: 4 stays plain and 5 shines, with 1 and 8 as the
  // far ends.
  for (const Case& c : cases) {
    ItemPtr item = Make(kSword, 1, {});
    // The quality is written straight into the item's record, so one sword row serves for each
    // case. The title colour is compared with ItemColor() after this change.
    item->ItemsData()->XiYouDu = c.quality;
    TiShi().SetTiShi_R(item, 1);
    EXPECT_EQ(LastNotice().ShanGuangGO->ActiveSelf(), c.shine) << "quality " << c.quality;
    EXPECT_EQ(LastNotice().BiaoTiText->color, item->ItemColor());
  }
}

TEST_F(UiPromptsTest, NoticesAreSizedByTheirTextAndBoxesByTheirLength) {
  // The empty seventh and last arguments are the level and the tip, and their text objects are
  // hidden. The three-character title gives a width of 200; the ten-character one below gives 320
  // at the same height.
  TiShi().SetTiShi_R("ItemIcons/ItemIcon_1001", 1, 1, 1, 1, false, "", "短剑子", "1", "");
  EXPECT_EQ(LastNotice().RT->Size(), (engine::Vec2{200, 100}));
  EXPECT_FALSE(LastNotice().LevelText->GetObject().ActiveSelf());
  EXPECT_FALSE(LastNotice().TiShiText->GetObject().ActiveSelf());
  TiShi().SetTiShi_R("", 1, 1, 1, 1, false, "12", "一二三四五六七八九十", "3", "tip");
  EXPECT_EQ(LastNotice().RT->Size(), (engine::Vec2{320, 100}));
  EXPECT_FALSE(LastNotice().IconImage->GetObject().ActiveSelf());  // no icon given
  EXPECT_TRUE(LastNotice().LevelText->GetObject().ActiveSelf());
  EXPECT_EQ(Shown(LastNotice().TiShiText), "tip");

  // The length of 25 is one past two full lines of 12, so it shows that the division drops the
  // remainder: 2 * 26 + 120 = 172.
  TiShi().SetTiShi_R_WenBen("", true, "Title", std::string(25, 'x'));
  auto* text = TiShi().FuJi_R()->Children().back()->GetComponent<UI_TiShi_R_WenBen>();
  EXPECT_EQ(text->RT->Size(), (engine::Vec2{480, 172}));  // 25 / 12 = 2 lines of 26, + 120

  // The pairs sit at the edges of the steps: 179 still gives 600, 180 gives 660 and 200 gives 720.
  // At 240 another step of 60 would make 840, but the height stops at 800, as it does for 1000.
  const std::pair<int, float> heights[] = {{0, 600},   {179, 600}, {180, 660}, {200, 720},
                                           {239, 780}, {240, 800}, {1000, 800}};
  for (auto [s, h] : heights) EXPECT_FLOAT_EQ(TiShi().GetGaoDu(s), h) << s;
}

TEST_F(UiPromptsTest, ThreeToastsAreThreeObjectsAndComeBackToTheListInTheOrderTheyHid) {
  TiShi().SetTiShi("one");
  // The pauses give the three toasts different hiding times, which makes the order of their return
  // to the list definite.
  Advance(0.3);
  TiShi().SetTiShi("two");
  Advance(0.3);
  TiShi().SetTiShi("three");
  std::vector<engine::Object*> shown;
  // Children come in drawing order with the newest last, so shown[i] is the toast raised as number
  // i and can be matched with pool index i below.
  for (engine::Object* o : TiShi().FuJi()->Children()) {
    if (o->ActiveSelf()) shown.push_back(o);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back()->GetComponent<UI_TiShi>()->tiShiText->Value(), "three");  // on top
  // Three seconds outlast the newest toast too, so the list holds three entries afterwards.
  Advance(3.0);
  ASSERT_EQ(TiShi().TiShiPoolSize(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(&TiShi().TiShiPool()[i]->GetObject(), shown[i]);
    EXPECT_FALSE(shown[i]->ActiveSelf());
  }
  // A new toast takes the front of the list, which drops to two entries, and its object becomes
  // the last child so that it is drawn over the others.
  TiShi().SetTiShi("four");
  EXPECT_TRUE(shown[0]->ActiveSelf());  // the one hidden first
  EXPECT_EQ(TiShi().TiShiPoolSize(), 2u);
  EXPECT_EQ(TiShi().FuJi()->Children().back(), shown[0]);
}

TEST_F(UiPromptsTest, TheWearWarningShowsAWornGloveInYellowAndHidesAfterRepair) {
  NaiJiuTiShi& warning = HUD().NaiJiuUI();
  // The last argument leaves one point of durability: worn enough for the warning, yet not broken,
  // so the gloves can still be put on.
  ItemPtr gloves = Give(kGloves, 1, {}, 1);
  ASSERT_EQ(PM().UseItem(gloves, 0), 0);
  EXPECT_TRUE(warning.IsShown());
  EXPECT_EQ(warning.Image(NaiJiuTiShi::ShouTao)->color, NaiJiuTiShi::kYellow);
  EXPECT_FALSE(warning.Image(NaiJiuTiShi::ZuoShou)->GetObject().ActiveSelf());  // empty hand

  // The gold is added first so that the repair cannot fail for lack of money.
  PM().AddJinBi(100000);
  ASSERT_TRUE(PM().XiuLiAllZhuangBei());
  HUD().SetNaiJiuTiShi();  // as the repair panels do after a repair
  EXPECT_FALSE(warning.IsShown());
  // The picture's colour is reset along with hiding the panel; otherwise a later warning about
  // another item would still show the gloves in yellow.
  EXPECT_EQ(warning.Image(NaiJiuTiShi::ShouTao)->color, NaiJiuTiShi::kWhite);

  ItemPtr shield = Give(kShield, 1, {}, 1);
  ASSERT_EQ(PM().UseItem(shield, 0), 0);
  // The shield was used with side 0 yet lands in the right hand, so the right-hand picture is the
  // one to check.
  ASSERT_EQ(PM().ZhuangBei_Shou_R(), shield);
  engine::ui::Image* right = warning.Image(NaiJiuTiShi::YouShou);
  EXPECT_TRUE(right->GetObject().ActiveSelf());
  EXPECT_EQ(right->path, NaiJiuTiShi::JianDunSprites[0]);
  EXPECT_EQ(right->color, NaiJiuTiShi::kYellow);
  EXPECT_TRUE(warning.IsShown());
}

}  // namespace
}  // namespace playertest
