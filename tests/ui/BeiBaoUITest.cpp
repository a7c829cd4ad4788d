// The inventory panel, the item page, the shop and the crafting view in the real town on the
// real content, with the blacksmith (NPC 2) and the jeweller (NPC 4) at hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "HeadlessDevice.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "data/LanguageDataManager.h"
#include "data/rows/JiaGongData.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "items/art/ItemArt.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoItem.h"
#include "hud/BeiBaoText.h"
#include "hud/BeiBaoUI.h"
#include "ui/GameUIManager.h"
#include "hud/ItemMiaoShuUI.h"
#include "hud/JiaGongItemUI.h"
#include "hud/JiaGongUI.h"
#include "hud/NPCItemsUI.h"
#include "ui/TiShiManager.h"
#include "hud/XiangQingUI.h"
#include "hud/ZhuangBeiUI.h"
#include "world/ChangJingManager.h"

namespace {

// Item IDs in the real content. The tests lean on the kinds, prices and recipes behind them, so a
// change to the content tables can break expectations here, such as the price of 300 in the buying
// test.
constexpr int32_t kSword = 1001;  // one-handed, buy price 100
constexpr int32_t kShield = 2002;
constexpr int32_t kRing = 4001;
constexpr int32_t kGem = 6001;
constexpr int32_t kPotion = 3001;
constexpr int32_t kBelt = 2003;
constexpr int32_t kHerb = 3101;

// Starts each test in Map0 with an empty bag and the inventory panel open. Helpers make items,
// move the character between NPCs and feed SDL events. Worn equipment is not cleared, so the
// character still holds its starting weapon.
class BeiBaoUITest : public GameFixture {
 protected:
  void SetUp() override {
    // Must be set before StartIn, which starts the game with this configuration.
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
    bag = BeiBaoUI::Instance();
    ASSERT_NE(bag, nullptr);
    // Empties the bag so that tests can rely on exact counts and cell positions.
    PM().RemoveAllItem();
    UI().OpenCloseBeiBao(true, 0);
  }

  static PlayerManager& PM() { return PlayerManager::Instance(); }
  XiangQingUI& Page() { return *bag->XiangQingUIGO; }

  // Creates a normal item and then writes the wanted quality into its record, so the quality is
  // certain but the affixes are not. Use Rolled where the properties matter.
  static ItemPtr Make(int32_t id, ItemQuality q = ItemQuality::Noraml, int32_t count = 1) {
    auto item = std::make_shared<ItemClass>(id, static_cast<int32_t>(ItemQuality::Noraml), count);
    if (q != ItemQuality::Noraml) {  // the quality itself, whatever the affix roll gave
      item->ItemsData()->XiYouDu = static_cast<int32_t>(q);
      item->SetItem();
    }
    return item;
  }
  // A found item rolled the way the world rolls it until it keeps the quality (a rare with
  // few affixes falls back to magic), so its properties are real.
  static ItemPtr Rolled(int32_t id, ItemQuality q) {
    ItemPtr item;
    // Needs both the quality and at least one property. The search ends after 500 rolls, and the
    // last item is returned whether or not it met both conditions.
    for (int i = 0; i < 500; ++i) {
      item = std::make_shared<ItemClass>(id, static_cast<int32_t>(q), 1);
      if (item->ItemQualityEnum() == q && item->MagicDic().Count() > 0) break;
    }
    return item;
  }
  // Returns the same pointer that was handed to the bag, so tests can compare cells and slots by
  // identity.
  static ItemPtr Give(int32_t id, ItemQuality q = ItemQuality::Noraml, int32_t count = 1) {
    ItemPtr item = Make(id, q, count);
    PM().AddBeiBaoItem(item);
    return item;
  }

  // Stands the character at the NPC with `id` (0: far from every NPC).
  void StandAt(int32_t id) {
    // The starting point of the map is the fallback: an ID that no NPC has, such as 0, puts the
    // character there.
    engine::Vec2 at = ChangJingManager::Instance()->GetPlayerV3(0);
    for (NPC* npc : ChangJingManager::Instance()->AllNPC()) {
      if (npc->id == id) at = npc->GetObject().Position();
    }
    Player* player = Player::Instance();
    // The physics body and the scene object get the same position, so the two agree before the
    // next frame is stepped.
    player->Rbody()->MovePosition(at);
    player->GetObject().SetPosition(at);
    // The frames let the scene take in the new position before the panel is redrawn. The sell,
    // drop and decompose buttons and the NPC tab depend on who is near.
    StepFrames(Runtime(), 5);
    bag->ShuaXinJieMian();
  }
  NPC* Npc(int32_t id) {
    for (NPC* npc : ChangJingManager::Instance()->AllNPC()) {
      if (npc->id == id) return npc;
    }
    return nullptr;
  }

  // Reads the button's own active flag, not that of its parents, and treats an unset reference as
  // not shown.
  static bool Shown(const engine::Ref<engine::ui::Button>& b) {
    return b.Get() && b->GetObject().ActiveSelf();
  }
  static std::string Label(const engine::Ref<engine::ui::Text>& t) { return t->Value(); }
  std::string Error() { return TiShi().CuoWuTiShi(); }

  // Input is a singleton, so pointer and key state fed by one test would otherwise carry over into
  // the next.
  ~BeiBaoUITest() override { engine::Input::ResetInstance(); }

  // Synthetic device events, read by the next frame as the window's own would be: the UI
  // reads the input the way the windowed game wires it.
  void Feed(SDL_Event e, int frames = 1) {
    // The comma keeps both actions under the if, so the UI input is attached once, with the first
    // event. Tests that feed no events run without it.
    if (!uiInput) engine::ui::AttachUiInput(Runtime()), uiInput = true;
    engine::Input::Instance().HandleEvent(e);
    StepFrames(Runtime(), frames);
    // Begins the next input frame only after the stepped frames have read this event.
    engine::Input::Instance().BeginFrame();
  }
  // UI rectangles count y upwards from the bottom, window events downwards from the top, so y is
  // flipped. In a window 720 high, a cell at y 600 with height 40 has its centre at 620, which
  // becomes 100.
  engine::Vec2 Centre(BeiBaoGe& ge) {
    engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
    const engine::ui::Rect& r = engine::ui::RectOf(ge.GetObject()).WorldRect();
    return {r.x + r.w * 0.5f, ui.WindowSize().y - (r.y + r.h * 0.5f)};
  }
  void MouseTo(engine::Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(p.x), e.motion.y = static_cast<int>(p.y);
    Feed(e);
  }
  // Sends a key-down with no key-up after it. Tests move the focus several steps by calling it
  // again.
  void Key(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    Feed(e);
  }
  // SDL gives touch positions as fractions of the window, so x 320 in a width of 1280 is sent as
  // 0.25. The view size is set first so that Input can turn the fraction back into a position. The
  // frames are how long the finger stays in that state.
  void Finger(Uint32 type, engine::Vec2 p, int frames = 1) {
    const engine::Vec2 size = engine::ui::UiSystem::Of(Runtime()).WindowSize();
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    e.tfinger.x = p.x / size.x, e.tfinger.y = p.y / size.y;
    engine::Input::Instance().SetViewSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Feed(e, frames);
  }
  engine::ui::Selectable* Focused() { return engine::ui::UiSystem::Of(Runtime()).Focused(); }

  BeiBaoUI* bag = nullptr;
  bool uiInput = false;
};

TEST_F(BeiBaoUITest, TheGridShowsTheNewestItemFirstAndTheFreeSlots) {
  Give(kSword);
  Give(kShield);
  ItemPtr ring = Give(kRing);  // the bag redraws itself on every change
  // Three of 80 places are taken and the text counts the free ones. The cells run against the
  // order of adding: the ring given last is in cell 0, the sword given first in cell 2.
  EXPECT_EQ(bag->BeiBaoGeText->Value(), "77/80");
  EXPECT_EQ(bag->GeZis[0]->DangQianItem(), ring);
  EXPECT_EQ(bag->GeZis[2]->DangQianItem()->ItemID(), kSword);
  EXPECT_EQ(bag->GeZis[3]->DangQianItem(), nullptr);
  EXPECT_EQ(bag->JinBiText->Value(), std::to_string(PM().PlayerJinBi()));
}

TEST_F(BeiBaoUITest, TheMainActionAndBeltLabelsFollowWhereTheItemIs) {
  // The belt has to be worn first, since it provides the places the potions move into.
  PM().UseItem(Give(kBelt), 0);
  ItemPtr potion = Give(kPotion, ItemQuality::Noraml, 3);
  bag->OpenXiangQiangUI(potion, false);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_ShiYong"));
  EXPECT_EQ(Label(Page().FangRuText), BeiBaoText("Text_FangRuYaoDai"));
  // One button serves both directions: it moves the stack into the belt and closes the page, and
  // its label then offers the way back to the bag.
  Page().FangRuItem();
  ASSERT_EQ(PM().YaoDaiItemList().size(), 1u);
  EXPECT_FALSE(bag->IsXiangQingOpen());
  EXPECT_EQ(bag->ZhuangBei->YaoDaiItems[0]->DangQianItem(), potion);
  bag->OpenXiangQiangUI(potion, false);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_ShiYong"));
  EXPECT_EQ(Label(Page().FangRuText), BeiBaoText("Text_FangRuBeiBao"));

  ItemPtr gem = Give(kGem);
  bag->OpenXiangQiangUI(gem, false);
  EXPECT_FALSE(Shown(Page().AnNiuButton));
  EXPECT_TRUE(Shown(Page().DiuQiButton));  // no NPC near: drop instead of sell
}

TEST_F(BeiBaoUITest, AWornSwordTakesOffAnUnwornOneSwitchesItsComparison) {
  // The new character's own weapon comes off first: the main hand is empty.
  ItemPtr starter = PM().ZhuangBei_Shou_L();
  // The main hand has to be emptied first. With the starting weapon still worn, the page would
  // offer to replace it, not simply to equip the sword.
  ASSERT_NE(starter, nullptr);
  bag->OpenXiangQiangUI(starter, false);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_XieXia"));
  // DianJi carries out whatever the main button currently offers: taking off here, equipping
  // further down.
  Page().DianJi();
  ASSERT_EQ(PM().ZhuangBei_Shou_L(), nullptr);

  ItemPtr worn = Give(kSword);
  bag->OpenXiangQiangUI(worn, false);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_ZhuangBei"));
  Page().DianJi();
  ASSERT_EQ(PM().ZhuangBei_Shou_L(), worn);
  EXPECT_EQ(bag->ZhuangBei->ZhuShou->DangQianItem(), worn);  // seen on the character's slot

  bag->OpenXiangQiangUI(worn, false);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_XieXia"));
  EXPECT_FALSE(Shown(Page().ZhuanHuanButton));

  ItemPtr other = Give(kSword);
  bag->OpenXiangQiangUI(other, false);
  EXPECT_EQ(Page().YiZhuangBei(), worn);
  EXPECT_EQ(Label(Page().ButtonText), BeiBaoText("Text_TiHuan"));
  ASSERT_TRUE(Shown(Page().ZhuanHuanButton));
  EXPECT_TRUE(Page().ZhuangBeiXinXi->GetObject().ActiveSelf());
  // A one-handed sword can go to either hand, and this switches which hand it is compared with. ID
  // 1 is the other hand, which is empty, so the comparison box disappears.
  Page().ZhuanHuan();
  EXPECT_EQ(Page().ZhuanHuanID(), 1);
  EXPECT_EQ(Page().YiZhuangBei(), nullptr);  // the right hand is empty
  EXPECT_FALSE(Page().ZhuangBeiXinXi->GetObject().ActiveSelf());
}

TEST_F(BeiBaoUITest, DecomposingARareYieldsTwoMaterialsASuperiorIsRefused) {
  StandAt(4);
  ItemPtr rare = Give(kSword, ItemQuality::Rare);
  ItemPtr superior = Give(kShield, ItemQuality::Superior);
  bag->OpenXiangQiangUI(superior, false);
  EXPECT_FALSE(Shown(Page().FenJieButton));
  // Called although its button is hidden: the action itself must refuse, not just the page.
  Page().FenJieItem();
  EXPECT_EQ(Error(), BeiBaoText("TS_NoFenJie"));
  bag->OpenXiangQiangUI(rare, false);
  ASSERT_TRUE(Shown(Page().FenJieButton));
  Page().FenJieItem();
  // The two entries are the untouched superior shield and the new stack of materials. New entries
  // go to the end of the list, hence back().
  ASSERT_EQ(PM().InventoryList().size(), 2u);
  EXPECT_EQ(PM().InventoryList().back()->ItemID(), kFenJieItemID);
  EXPECT_EQ(PM().InventoryList().back()->ItemConut(), 2);
  EXPECT_EQ(TiShi().LastItemCount(), 2);
}

TEST_F(BeiBaoUITest, TheBuyButtonShowsThePriceTimesThePropertyKindsAndCostsIt) {
  ItemPtr magic;
  // Rolls rare and magic swords in turn until one has exactly three kinds of property, which fixes
  // the price at 3 x 100 = 300. The assertion after the loop stops the test if 400 rolls yield
  // none.
  for (int i = 0; i < 400 && !magic; ++i) {
    const ItemQuality q = i % 2 ? ItemQuality::Magic : ItemQuality::Rare;
    auto item = std::make_shared<ItemClass>(kSword, static_cast<int32_t>(q), 0, 1);
    if (item->MagicDic().Count() == 3) magic = item;
  }
  ASSERT_NE(magic, nullptr);
  PM().AddJinBi(1000);
  // Read after the gold was added, so the expected difference is the price alone.
  const int32_t gold = PM().PlayerJinBi();
  bag->OpenXiangQiangUI(magic, true);
  EXPECT_EQ(Label(Page().GouMaiText), BeiBaoText("Text_Buy") + "(300)");
  EXPECT_FALSE(Shown(Page().AnNiuButton));
  EXPECT_FALSE(Shown(Page().DiuQiButton));
  Page().GouMaiItem();
  EXPECT_EQ(PM().PlayerJinBi(), gold - 300);
  EXPECT_EQ(PM().InventoryList().back(), magic);
}

TEST_F(BeiBaoUITest, SellingABeltStackRemovesItOnceAndPaysOnce) {
  StandAt(2);
  PM().UseItem(Give(kBelt), 0);
  ItemPtr potions = Give(kPotion, ItemQuality::Noraml, 5);
  PM().FangRuItem(potions);
  ASSERT_EQ(PM().YaoDaiItemList().size(), 1u);
  const int32_t gold = PM().PlayerJinBi();
  // The price has to be read while the stack still exists. One payment of this amount, together
  // with an empty belt and an empty bag, shows that the stack was neither sold twice nor put back.
  const int32_t price = potions->GetJiaGe_MaiChu();
  bag->OpenXiangQiangUI(potions, false);
  ASSERT_TRUE(Shown(Page().MaiChuButton));
  EXPECT_FALSE(Shown(Page().DiuQiButton));
  Page().MaiChuItem();
  EXPECT_EQ(PM().PlayerJinBi(), gold + price);
  EXPECT_TRUE(PM().YaoDaiItemList().empty());
  EXPECT_TRUE(PM().InventoryList().empty());
  // The sale is announced as a gain of gold, so the last item reported is the gold item and not
  // the potion.
  EXPECT_EQ(TiShi().LastItem()->ItemID(), kJinBiItemID);
}

TEST_F(BeiBaoUITest, ALockedItemIsNeitherSoldNorDroppedNorDecomposed) {
  StandAt(4);
  ItemPtr sword = Give(kSword, ItemQuality::Magic);
  sword->SetSuo();
  // Pointers to the page's methods let one loop check three actions against the same rule. The
  // message is the shared "locked" text, a full-width comma and the text of the action.
  struct Case {
    void (XiangQingUI::*action)();
    const char* key;
  };
  const std::string locked = BeiBaoText("TS_SuoDing");
  for (const Case& c :
       {Case{&XiangQingUI::MaiChuItem, "TS_NoMaiChu"}, Case{&XiangQingUI::DiuQiItem, "TS_NoDiuQi"},
        Case{&XiangQingUI::FenJieItem, "TS_NoFenJie"}}) {
    // Opened anew for each action, so a case does not depend on how the one before left the page.
    bag->OpenXiangQiangUI(sword, false);
    (Page().*c.action)();
    EXPECT_EQ(Error(), locked + "，" + BeiBaoText(c.key)) << c.key;
    EXPECT_TRUE(bag->IsXiangQingOpen()) << c.key;
    ASSERT_EQ(PM().InventoryList().size(), 1u) << c.key;
  }
  // The lock toggle of the page unlocks it.
  bag->OpenXiangQiangUI(sword, false);
  // The sword was locked directly on the item, so this call has to flip the state rather than set
  // it.
  Page().ItemXinXi->SetSuo();
  EXPECT_FALSE(sword->ItemIsSuo());
}

TEST_F(BeiBaoUITest, SellAllTakesOnlyUnlockedOrdinaryWeaponsAndArmour) {
  StandAt(2);
  // The three items separate the rules: the sword is kept for its lock, the ring for its kind, and
  // only the shield may be sold.
  ItemPtr sword = Give(kSword, ItemQuality::Superior);
  sword->SetSuo();
  ItemPtr shield = Give(kShield);
  ItemPtr ring = Give(kRing);
  const int32_t gold = PM().PlayerJinBi();
  const int32_t price = shield->GetJiaGe_MaiChu();
  ASSERT_EQ(bag->DangQianUIID(), 0);
  bag->OpenNPC();
  ASSERT_EQ(bag->DangQianUIID(), BeiBaoUI::kShopNPC);
  bag->NPCUI->HuiShou();
  EXPECT_EQ(PM().PlayerJinBi(), gold + price);
  // Compares order as well as content: taking the shield out of the middle must leave the sword
  // before the ring.
  EXPECT_EQ(PM().InventoryList(), (std::vector<ItemPtr>{sword, ring}));
  EXPECT_EQ(TiShi().LastTiShi(), BeiBaoText("TS_HuiShouChengGong"));
  EXPECT_TRUE(bag->NPCUI->HuiShouButton->GetObject().ActiveSelf());
}

TEST_F(BeiBaoUITest, HoveringAnItemShowsItsDescriptionBesideTheWornOne) {
  ItemPtr worn = Give(kSword);
  PM().UseItem(worn, 0);
  ItemPtr gem = Give(kGem);
  ItemPtr sword = Give(kSword);  // newest: the first cell
  StepFrames(Runtime(), 2);
  struct Case {
    int cell;
    ItemPtr shown, compared;
  };
  // Cell 0 holds the newest sword, cell 1 the gem, and cell 5 is empty. The first case comes again
  // at the end to show that both boxes return after having been hidden.
  for (const Case& c : {Case{0, sword, worn}, Case{1, gem, nullptr}, Case{5, nullptr, nullptr},
                        Case{0, sword, worn}}) {
    MouseTo(Centre(*bag->GeZis[c.cell]));
    EXPECT_EQ(bag->XuanTing(), c.shown) << c.cell;
    EXPECT_EQ(bag->XuanTingGO->ActiveSelf(), c.shown != nullptr) << c.cell;
    if (!c.shown) continue;
    EXPECT_EQ(bag->XuanTingItem->DangQianItem(), c.shown) << c.cell;
    EXPECT_FALSE(bag->XuanTingItem->SuoButton->GetObject().ActiveSelf()) << "the hover box only shows";
    EXPECT_EQ(bag->XuanTingZhuangBei->GetObject().ActiveSelf(), c.compared != nullptr) << c.cell;
    if (c.compared) {
      EXPECT_EQ(bag->XuanTingZhuangBei->DangQianItem(), c.compared);
    }
  }
  EXPECT_FALSE(bag->IsXiangQingOpen());       // hovering never opens the page
  MouseTo(Centre(*bag->ZhuangBei->ZhuShou));  // the worn sword compares with nothing
  EXPECT_EQ(bag->XuanTing(), worn);
  EXPECT_FALSE(bag->XuanTingZhuangBei->GetObject().ActiveSelf());
}

TEST_F(BeiBaoUITest, KeyboardFocusWalksTheGridAndThePage) {
  ItemPtr gem = Give(kGem);
  ItemPtr sword = Give(kSword);
  StepFrames(Runtime(), 2);
  MouseTo({0, 0});  // the pointer off every item: the focus alone chooses
  // Focus rests on a widget inside a cell, so the search climbs through the parents until it meets
  // an item view. The result is null without focus, outside an item view and on an empty cell.
  auto focusedItem = [&]() -> ItemPtr {
    for (engine::Object* o = Focused() ? &Focused()->GetObject() : nullptr; o; o = o->Parent())
      if (auto* view = o->GetComponent<BeiBaoItem>()) return view->DangQianItem();
    return nullptr;
  };
  Key(SDL_SCANCODE_DOWN);  // the first press focuses the topmost widget: the close button
  EXPECT_EQ(Focused(), bag->closeButton.Get());
  Key(SDL_SCANCODE_DOWN);  // into the grid below it, then along its first row
  // The column the focus lands in is not fixed, so it walks left until it reaches the first cell.
  // The limit of eight presses turns a stuck focus into a failure instead of an endless loop.
  for (int i = 0; i < 8 && focusedItem() != sword; ++i) Key(SDL_SCANCODE_LEFT);
  ASSERT_EQ(focusedItem(), sword);
  EXPECT_EQ(bag->XuanTing(), sword);  // focus shows the description as hovering does
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(focusedItem(), gem);
  EXPECT_EQ(bag->XuanTing(), gem);
  Key(SDL_SCANCODE_LEFT);
  ASSERT_EQ(focusedItem(), sword);
  Key(SDL_SCANCODE_RETURN);
  ASSERT_TRUE(bag->IsXiangQingOpen());
  EXPECT_EQ(Page().ItemXinXi->DangQianItem(), sword);
  EXPECT_EQ(bag->XuanTing(), nullptr);

  // The page starts on its first action, "equip"; the focus stays on the page's own widgets,
  // never on the backdrop whose press closes the page; Enter on "equip" wears it.
  EXPECT_EQ(Focused(), Page().AnNiuButton.Get());
  for (SDL_Scancode key : {SDL_SCANCODE_UP, SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN,
                           SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT}) {
    Key(key);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(Focused()->GetObject().IsChildOf(&Page().GetObject())) << key;
    EXPECT_NE(Focused()->GetObject().Name(), "Blocker") << key;
  }
  ASSERT_TRUE(bag->IsXiangQingOpen());
  // The walk may have ended on either side of the button, so this tries four presses to the right
  // and then four to the left.
  for (int i = 0; i < 8 && Focused() != Page().AnNiuButton.Get(); ++i) {
    Key(i < 4 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
  }
  ASSERT_EQ(Focused(), Page().AnNiuButton.Get());
  Key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(PM().ZhuangBei_Shou_L(), sword);
  EXPECT_FALSE(bag->IsXiangQingOpen());
}

// With the UI at its largest, a rare sword's hover box and its page (boxes and buttons) end
// inside the screen; the page's box is cut below what its lines ask for and the page is
// narrowed to the screen.
TEST_F(BeiBaoUITest, TallDescriptionsStayInsideTheScreen) {
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
  ui.SetUiScale(engine::ui::UiSystem::kMaxUiScale);
  PM().UseItem(Give(kSword), 0);
  ItemPtr rare = Rolled(kSword, ItemQuality::Rare);
  for (int i = 0; i < 100; ++i) {  // the longest description of a hundred rolls
    // The height depends on the rolled properties. Keeping the tallest of many makes it likely
    // that the page has to cut the text.
    ItemPtr other = Rolled(kSword, ItemQuality::Rare);
    if (ItemMiaoShuUI::GaoDu(*other) > ItemMiaoShuUI::GaoDu(*rare)) rare = other;
  }
  PM().AddBeiBaoItem(rare);
  MouseTo({0, 0});
  StepFrames(Runtime(), 2);
  ui.EnsureLayout();
  const float screen = ui.WindowSize().y;
  // Half a pixel of tolerance absorbs rounding in the layout. The height must be above zero, or a
  // box that was never laid out would pass.
  auto inside = [&](engine::Object& o) {
    const engine::ui::Rect& r = engine::ui::RectOf(o).WorldRect();
    return r.h > 0 && r.y >= -0.5f && r.YMax() <= screen + 0.5f && r.x >= -0.5f &&
           r.XMax() <= ui.WindowSize().x + 0.5f;
  };
  auto layout = [&] { ui.Layout(ui.WindowSize().x, screen); };  // within this frame
  // The hover is set by hand and no frame is stepped before measuring, so the pointer cannot
  // choose another item in between.
  bag->SetXuanTing(rare);
  layout();
  EXPECT_TRUE(inside(bag->XuanTingItem->GetObject()));
  EXPECT_TRUE(inside(bag->XuanTingZhuangBei->GetObject()));

  bag->OpenXiangQiangUI(rare, false);
  layout();
  engine::Object& boxes = Page().UIRT->GetObject();
  // GaoDu is the height the full description asks for. A smaller box shows that the limit took
  // effect and the checks below are not met merely by a short text.
  EXPECT_LT(Page().UIRT->sizeDelta.y, ItemMiaoShuUI::GaoDu(*rare)) << "a description this long is cut";
  EXPECT_TRUE(inside(boxes));
  EXPECT_TRUE(inside(*boxes.FindChild("AnNius")));
}

TEST_F(BeiBaoUITest, ATouchOpensTheItemPageWhetherTappedOrHeld) {
  ItemPtr sword = Give(kSword);
  StepFrames(Runtime(), 2);
  for (int held : {1, 45, 120}) {  // frames between the finger's press and release
    const engine::Vec2 at = Centre(*bag->GeZis[0]);
    // The page must stay closed while the finger is down, however long, and open on release. A
    // long hold is therefore treated like a tap.
    Finger(SDL_FINGERDOWN, at, held);
    EXPECT_FALSE(bag->IsXiangQingOpen()) << held;
    Finger(SDL_FINGERUP, at);
    ASSERT_TRUE(bag->IsXiangQingOpen()) << held;
    EXPECT_EQ(Page().ItemXinXi->DangQianItem(), sword) << held;
    bag->CloseXiangQingUI();
  }
}

TEST_F(BeiBaoUITest, TheNPCTabFollowsALanguageSwitch) {
  StandAt(2);
  LanguageDataManager& lang = LanguageDataManager::Instance();
  // Switches twice, so the label has to follow a change made while the panel is open, not just the
  // language it was opened with.
  for (int32_t language : {2, 0}) {
    lang.SetCurrentLanguageValue(language);
    EXPECT_EQ(bag->NPCNameText->Value(), lang.GetNPCLanguageText("NPCName_2")) << language;
  }
  // Two empty texts would also have compared equal in the loop, so this makes sure there is a
  // name.
  EXPECT_NE(bag->NPCNameText->Value(), "");
}

TEST_F(BeiBaoUITest, DecomposeAllSumsTheQualitiesIntoStacksOfTheLimit) {
  StandAt(4);
  Give(kSword, ItemQuality::Magic);
  Give(kShield, ItemQuality::Rare);
  Give(kRing, ItemQuality::Unique);
  bag->OpenNPC();
  ASSERT_EQ(bag->DangQianUIID(), BeiBaoUI::kCraftNPC);
  bag->ShiPinJiaGongUI->YiJianFenJie();
  ASSERT_EQ(PM().InventoryList().size(), 1u);
  // Three items become one stack of 8. A rare gives 2, as the single decomposing test shows, so
  // the magic and the unique item supply the other 6.
  EXPECT_EQ(PM().InventoryList()[0]->ItemConut(), 8);
  EXPECT_EQ(TiShi().LastTiShi(), BeiBaoText("TS_YiJianFenJieWanCheng"));
  struct Case {
    int32_t total, max;
    std::vector<int32_t> stacks;
  };
  // Full stacks come first and the rest last: 12 with a limit of 5 gives 5, 5 and 2. An exact
  // multiple such as 10 adds no empty stack, and a total of 0 gives none.
  for (const Case& c :
       {Case{8, 99, {8}}, Case{12, 5, {5, 5, 2}}, Case{10, 5, {5, 5}}, Case{0, 5, {}}}) {
    EXPECT_EQ(JiaGongUI::FenJieShuLiang(c.total, c.max), c.stacks) << c.total << "/" << c.max;
  }
}

TEST_F(BeiBaoUITest, CraftingPaysInMaterialsAndGoldAndRefusesBeforeTakingAnything) {
  StandAt(4);
  bag->OpenNPC();
  JiaGongUI& view = *bag->ShiPinJiaGongUI;
  ASSERT_GE(view.Rows().size(), 12u);
  // The loop below matches rows by their recipe, which is not there until this frame has run.
  StepFrames(Runtime(), 1);  // the rows fill themselves when they start
  JiaGongItemUI* potionRow = nullptr;
  JiaGongItemUI* ringRow = nullptr;
  for (const auto& row : view.Rows()) {
    if (row->JiaoGongEData && row->JiaoGongEData->ItemID() == kPotion) potionRow = row.Get();
    if (row->JiaoGongEData && row->JiaoGongEData->ItemID() == kRing) ringRow = row.Get();
  }
  ASSERT_NE(potionRow, nullptr);
  ASSERT_NE(ringRow, nullptr);
  EXPECT_EQ(potionRow->Needs().size(), potionRow->JiaoGongEData->Needs().size());

  potionRow->JiaGong();  // no herb yet
  EXPECT_EQ(Error(), BeiBaoText("TS_CaiLiaoBuZu"));
  Give(kHerb, ItemQuality::Noraml, 2);
  PM().AddJinBi(5000);
  const int32_t gold = PM().PlayerJinBi();
  potionRow->JiaGong();  // one herb and one gold
  EXPECT_EQ(PM().PlayerJinBi(), gold - 1);
  // The herbs went into an empty bag and so hold entry 0; one of the two was used.
  EXPECT_EQ(PM().InventoryList()[0]->ItemConut(), 1);
  EXPECT_EQ(TiShi().LastItem()->ItemID(), kPotion);

  // A full bag: the ring would need an entry of its own.
  for (const auto& need : ringRow->JiaoGongEData->Needs()) {
    // Supplies the ring's materials, leaving out gold, which is not a bag item here. With these in
    // hand, the full bag is the reason left for the refusal.
    if (need.i != kJinBiItemID) Give(need.i, ItemQuality::Noraml, need.c);
  }
  while (!PM().IsMan()) Give(kSword);
  // Measured when the bag is already full, so equal numbers after the refusal show that neither
  // gold nor an entry was taken.
  const size_t entries = PM().InventoryList().size();
  const int32_t before = PM().PlayerJinBi();
  ringRow->JiaGong();
  EXPECT_EQ(Error(), BeiBaoText("TS_BeiBaoMax"));
  EXPECT_EQ(PM().PlayerJinBi(), before);
  EXPECT_EQ(PM().InventoryList().size(), entries);
}

TEST_F(BeiBaoUITest, TheShopGridEmptiesWithItsLastItemBought) {
  StandAt(2);
  bag->OpenNPC();
  NPC* smith = Npc(BeiBaoUI::kShopNPC);
  ASSERT_NE(smith, nullptr);
  ASSERT_FALSE(smith->XieDaiItemsList().empty());
  EXPECT_NE(bag->NPCUI->GeZis[0]->DangQianItem(), nullptr);
  PM().AddJinBi(1000000);
  while (!smith->XieDaiItemsList().empty()) {
    const size_t left = smith->XieDaiItemsList().size();
    bag->OpenXiangQiangUI(smith->XieDaiItemsList().front(), true);
    Page().GouMaiItem();
    // Also ends the loop: if a purchase were refused, the list would stop shrinking and the while
    // would never finish.
    ASSERT_EQ(smith->XieDaiItemsList().size(), left - 1);
  }
  for (const auto& ge : bag->NPCUI->GeZis) EXPECT_EQ(ge->DangQianItem(), nullptr);
}

TEST_F(BeiBaoUITest, RepairAllChargesItsShownPrice) {
  StandAt(2);
  ItemPtr sword = Give(kSword);  // a found sword is worn below full
  PM().UseItem(sword, 0);
  bag->OpenNPC();
  const int32_t price = PM().GetAllXiuLiJiaGe();
  // The price must be above zero, or the refusal and the payment below would have nothing to test.
  ASSERT_GT(price, 0);
  EXPECT_EQ(bag->NPCUI->XiuLiText->Value(), std::to_string(price));
  PM().RemoveJinBi(PM().PlayerJinBi());
  bag->NPCUI->XiuLiAllZhuangBei();
  EXPECT_EQ(Error(), BeiBaoText("TS_JinBiBuZu"));
  // Pays exactly the price shown, so a balance equal to the cost has to be enough and ends at 0.
  PM().AddJinBi(price);
  bag->NPCUI->XiuLiAllZhuangBei();
  EXPECT_EQ(PM().PlayerJinBi(), 0);
  EXPECT_EQ(sword->NaiJiu(), sword->NaiJiuMax());
  EXPECT_EQ(TiShi().LastTiShi(), BeiBaoText("TS_XiuLiWanCheng"));
  // With nothing left to repair the button goes away.
  EXPECT_FALSE(bag->NPCUI->XiuLiButton->GetObject().ActiveSelf());
}

}  // namespace

namespace {

// The equipment view, an item page with its comparison, the shop and the crafting view as
// drawn; VELMORRA_SCREENSHOT_DIR keeps the pictures.
TEST_F(BeiBaoUITest, ThePanelsAreDrawn) {
  // The device has to be attached before the first picture, since the screenshots are taken
  // through it.
  engine::SdlRenderDevice* screen = AttachHeadlessDevice(Runtime());
  itemart::InstallItemArt();  // the icons by their kind, as the game draws them
  LanguageDataManager::Instance().SetCurrentLanguageValue(2);
  const char* dir = std::getenv("VELMORRA_SCREENSHOT_DIR");
  // Without the variable the pictures go into the fixture's own data folder.
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : dataDir.Path();
  auto shot = [&](const char* name) {
    // Two frames let the change just made be laid out and drawn before the picture is taken.
    StepFrames(Runtime(), 2);
    ASSERT_TRUE(screen->SaveScreenshot(Runtime(), out / name));
  };
  UI().XiaoHuiDengLu();  // the start screens go as the game's own entry sends them
  StepFrames(Runtime(), 10);
  PM().UseItem(Give(kBelt), 0);
  PM().UseItem(Give(kSword), 0);
  PM().UseItem(Give(kShield), 0);
  PM().FangRuItem(Give(kPotion, ItemQuality::Noraml, 4));
  // Rolled, not made with Give, so that the page has real properties to show beside the worn
  // sword.
  ItemPtr found = Rolled(kSword, ItemQuality::Magic);
  PM().AddBeiBaoItem(found);
  ItemPtr ring = Rolled(kRing, ItemQuality::Rare);
  PM().AddBeiBaoItem(ring);
  ring->SetSuo();
  Give(kHerb, ItemQuality::Noraml, 6);
  Give(kGem);
  Give(2001, ItemQuality::Low);
  // Redrawn once everything is in place, including the lock, which was set on the ring after it
  // went into the bag.
  bag->ShuaXinJieMian();
  shot("bag_equipment.png");
  bag->OpenXiangQiangUI(found, false);  // beside the worn sword
  shot("item_page.png");
  // A blank or nearly empty panel would still save as a picture, so the number of UI draw commands
  // is checked as well.
  EXPECT_GT(screen->LastStats().uiCommands, 50);
  // The page is closed first, so that it does not cover the shop and crafting views.
  bag->CloseXiangQingUI();
  StandAt(2);
  bag->OpenNPC();
  shot("shop.png");
  StandAt(4);
  bag->OpenNPC();
  shot("crafting.png");
}

}  // namespace
