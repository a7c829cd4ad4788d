// The HUD in the town of the real content: its bars, the belt, the context buttons, the
// auto-play switch, the keys of play and the touch controls.
#include <gtest/gtest.h>

#include "HeadlessDevice.h"
#include "HudFixture.h"
#include "creatures/NPC.h"
#include "data/LanguageDataManager.h"
#include "engine/Scene.h"
#include "engine/render/Camera2D.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/GameUIManager.h"
#include "ui/TiShiManager.h"
#include "ui/XueTiao.h"
#include "hud/YaoDaiItemButton.h"
#include "hud/YaoGanUI.h"
#include "world/ChangJingManager.h"
#include "world/ChuanSongDian.h"
#include "world/MapFile.h"
#include "world/MapTiles.h"
#include "world/MiNiMapRanderTexture.h"

namespace {

using HudTest = HudFixture;

bool Shown(const engine::Ref<engine::Object>& o) {
  return o.Get() && o->ActiveSelf();
}

TEST_F(HudTest, LifeBarColoursAndTheLowLifeWarning) {
  EnterTown();
  const struct {
    int64_t hp;
    engine::Color colour;
    bool warning;
  } cases[] = {{30, XueTiao::kRed, true},
               {31, XueTiao::kOrange, false},
               {60, XueTiao::kGreen, false},
               {59, XueTiao::kOrange, false}};
  for (const auto& c : cases) {
    hud->TongBuHP(c.hp, 120);
    EXPECT_EQ(hud->HP->FillColor(), c.colour) << c.hp << "/120";
    EXPECT_EQ(hud->HP->Value(), std::to_string(c.hp) + "/120");
    EXPECT_FLOAT_EQ(hud->HP->Fill(), static_cast<float>(c.hp) / 120.0f);
    EXPECT_EQ(hud->IsCanXueShown(), c.warning) << c.hp << "/120";
  }
}

TEST_F(HudTest, AFightMovesTheLifeBarAndAKillTheExperienceBar) {
  EnterTown();
  EXPECT_EQ(hud->HP->Value(), std::to_string(PM().PlayerHP()) + "/" + std::to_string(PM().PlayerHPMax()));
  EXPECT_EQ(hud->LevelText->Value(), std::to_string(PM().PlayerLevel()));
  const float full = hud->HP->Fill();
  player->RemoveHP(nullptr, DamageEnum::Damage, 5);
  EXPECT_LT(hud->HP->Fill(), full);
  EXPECT_EQ(hud->HP->Value(), std::to_string(PM().PlayerHP()) + "/" + std::to_string(PM().PlayerHPMax()));

  const float before = hud->EXP->Fill();
  player->AddEXP(PM().PlayerLevel(), 7);  // what a monster of the character's level pays
  EXPECT_GT(hud->EXP->Fill(), before);
  EXPECT_EQ(hud->EXP->Value(), std::to_string(PM().PlayerEXP()) + "/" + std::to_string(PM().PlayerEXPMax()));
}

TEST_F(HudTest, BeltButtonsFollowTheBeltAndItsItems) {
  EnterTown();
  if (const ItemPtr& worn = PM().ZhuangBei_YaoDai()) PM().RemoveZhuangBei(worn);
  ASSERT_EQ(PM().ZhuangBei_YaoDai(), nullptr);
  for (const auto& b : hud->YaoDaiItems) EXPECT_FALSE(b->GetObject().ActiveSelf()) << "no belt worn";

  WearBelt({{3001, 1}, {3003, 5}});  // four cells, two of them filled
  ASSERT_EQ(PM().YaoDaiItemList().size(), 2u);
  const bool shown[] = {true, true, true, true, false, false};
  const bool filled[] = {true, true, false, false, false, false};
  for (size_t i = 0; i < hud->YaoDaiItems.size(); ++i) {
    YaoDaiItemButton& b = *hud->YaoDaiItems[i];
    EXPECT_EQ(b.GetObject().ActiveSelf(), shown[i]) << "button " << i;
    EXPECT_EQ(Shown(b.FuJi), filled[i]) << "button " << i;
  }
  EXPECT_EQ(hud->YaoDaiItems[0]->Item(), PM().YaoDaiItemList()[0]);
  EXPECT_EQ(hud->YaoDaiItems[0]->ShuLiangText->Value(), "") << "a stack of one shows no count";
  EXPECT_EQ(hud->YaoDaiItems[1]->ShuLiangText->Value(), "5");
}

TEST_F(HudTest, ATapDrinksOnceASecondAndLowLifeDrinksByItself) {
  EnterTown();
  WearBelt({{3001, 5}});
  player->AddHP(PM().PlayerHPMax());
  YaoDaiItemButton& button = *hud->YaoDaiItems[0];
  const ItemPtr potion = button.Item();
  player->RemoveHP(nullptr, DamageEnum::Damage, 1);  // a scratch: above any threshold
  ASSERT_EQ(potion->ItemConut(), 5);

  button.MyButton->Press();
  EXPECT_EQ(potion->ItemConut(), 4);
  EXPECT_TRUE(button.IsCD());
  StepFrames(Runtime(), 20);
  button.MyButton->Press();  // a third of a second later
  EXPECT_EQ(potion->ItemConut(), 4) << "the cooldown holds the second tap";
  EXPECT_EQ(TiShi().CuoWuTiShi(), LanguageDataManager::Instance().GetLanguageText("TS_NoUse"));
  EXPECT_FALSE(TiShi().CuoWuTiShi().empty());
  StepFrames(Runtime(), 45);
  EXPECT_FALSE(button.IsCD());

  // A blow that leaves less than the threshold drinks the belt's life potion by itself.
  const int64_t blow = PM().PlayerHP() - static_cast<int64_t>(PM().PlayerHPMax() * PM().HeHongFloat()) + 1;
  ASSERT_GT(blow, 0);
  player->RemoveHP(nullptr, DamageEnum::Damage, blow);
  EXPECT_EQ(potion->ItemConut(), 3);
  EXPECT_TRUE(button.IsCD());
}

TEST_F(HudTest, TheBlacksmithsTalkAndTradeButtonsComeAndGoWithTheCharacter) {
  EnterTown();
  NPC* smith = nullptr;
  for (NPC* n : ChangJingManager::Instance()->AllNPC()) {
    if (n->NPCClass() && n->NPCClass()->leiXing == NPCLeiXing::TieJiang) smith = n;
  }
  ASSERT_NE(smith, nullptr) << "the town has a blacksmith";
  const engine::Vec2 far = ChangJingManager::Instance()->GetPlayerV3(0);
  WalkTo(far);
  EXPECT_FALSE(PlayerUIXinXi::IsShown(hud->JiaoTanButton));

  WalkTo(smith->GetObject().Position());
  EXPECT_TRUE(PlayerUIXinXi::IsShown(hud->JiaoTanButton));
  EXPECT_TRUE(PlayerUIXinXi::IsShown(hud->JiaoYiButton)) << "a blacksmith has stock";
  EXPECT_FALSE(PlayerUIXinXi::IsShown(hud->JiaGongButton)) << "only the jeweller crafts";
  hud->JiaoYiButton->Press();
  EXPECT_TRUE(UI().BeiBaoUI()->ActiveSelf()) << "trade opens the bag's service view";
  UI().OpenCloseBeiBao(false, 0);

  WalkTo(far);
  EXPECT_FALSE(PlayerUIXinXi::IsShown(hud->JiaoTanButton));
  EXPECT_FALSE(PlayerUIXinXi::IsShown(hud->JiaoYiButton));
  EXPECT_EQ(hud->NPCDuiXing(), nullptr);
}

TEST_F(HudTest, TheEnterButtonShowsOnATeleportPointAndTheHudHidesWhileTheMapLoads) {
  EnterTown();
  ChuanSongDian* point = nullptr;
  for (ChuanSongDian* p : ChangJingManager::Instance()->GetScene().FindComponents<ChuanSongDian>())
    if (!point && !p->jinRuMapName.empty() && p->JuJueText(PM().PlayerLevel()).empty()) point = p;
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(hud->MapNameText->Value(), LanguageDataManager::Instance().GetLanguageText("MapName_Map0"));
  WalkTo(point->GetObject().Position());
  ASSERT_TRUE(PlayerUIXinXi::IsShown(hud->JinRuButton));

  const std::string target = point->jinRuMapName;
  hud->JinRuButton->Press();
  EXPECT_FALSE(UI().IsPlayerUIOpen());
  EXPECT_FALSE(hud->GetObject().ActiveSelf()) << "hidden while the map loads";
  ASSERT_TRUE(RunUntil([&] { return UI().IsPlayerUIOpen(); }));
  EXPECT_TRUE(hud->GetObject().ActiveSelf());
  EXPECT_EQ(hud->MapNameText->Value(), LanguageDataManager::Instance().GetLanguageText("MapName_" + target));
  EXPECT_FALSE(PlayerUIXinXi::IsShown(hud->JinRuButton)) << "the new map's spawn is no teleport";
}

TEST_F(HudTest, TheAutoPlaySwitchShowsItsIndicatorHidesTheControlsAndSlides) {
  EnterTown();
  ASSERT_FALSE(player->IsZiDongDaGuai());
  EXPECT_FLOAT_EQ(hud->GuaJiUIRT->LocalPosition().y, PlayerUIXinXi::kGuaJiOff);
  hud->GuaJiButton->Press();
  EXPECT_TRUE(player->IsZiDongDaGuai());
  EXPECT_TRUE(Shown(hud->GuaJiTiShiGO));
  EXPECT_FALSE(Shown(hud->CaoZuoGO));
  StepFrames(Runtime(), 12);
  EXPECT_FLOAT_EQ(hud->GuaJiUIRT->LocalPosition().y, PlayerUIXinXi::kGuaJiOn);

  PressKey(SDL_SCANCODE_F);  // the key does what the button does
  EXPECT_FALSE(player->IsZiDongDaGuai());
  EXPECT_FALSE(Shown(hud->GuaJiTiShiGO));
  EXPECT_TRUE(Shown(hud->CaoZuoGO));
  StepFrames(Runtime(), 12);
  EXPECT_FLOAT_EQ(hud->GuaJiUIRT->LocalPosition().y, PlayerUIXinXi::kGuaJiOff);
}

TEST_F(HudTest, KeysOpenThePanelsAndEscapeClosesBeforeItOpensTheSettings) {
  EnterTown();
  PressKey(SDL_SCANCODE_C);
  EXPECT_TRUE(UI().ShuXingXinXiUI()->ActiveSelf());
  PressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(UI().ShuXingXinXiUI()->ActiveSelf()) << "Escape closes the open panel";
  ASSERT_NE(UI().SheZhiUI(), nullptr);
  EXPECT_FALSE(UI().SheZhiUI()->ActiveSelf()) << "and only that";
  PressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(UI().SheZhiUI()->ActiveSelf()) << "with nothing open it opens the settings";
  PressKey(SDL_SCANCODE_ESCAPE);
  PressKey(SDL_SCANCODE_I);
  EXPECT_TRUE(UI().BeiBaoUI()->ActiveSelf());
}

TEST_F(HudTest, TheTouchJoystickHidesWhileAPadIsUsedAndReturnsOnATouch) {
  EnterTown();
  StepFrames(Runtime(), 2);
  EXPECT_TRUE(hud->YaoGan->IsShown());
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  engine::Input::Instance().HandleEvent(pad);
  StepFrames(Runtime(), 1);
  EXPECT_FALSE(hud->YaoGan->IsShown());
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.9f, finger.tfinger.y = 0.1f;
  engine::Input::Instance().HandleEvent(finger);
  StepFrames(Runtime(), 1);
  EXPECT_TRUE(hud->YaoGan->IsShown());
}

}  // namespace

namespace {

// Near a corner of the town the minimap stops at the map's edge like the main view, and the
// character's mark moves off the picture's middle to where the character is drawn in it.
TEST_F(HudTest, TheMinimapStopsAtTheMapsEdgeAndItsMarkFollowsTheCharacter) {
  EnterTown();
  auto* miniMap = hud->GetObject().GetComponentInChildren<MiNiMapRanderTexture>(true);
  StepFrames(Runtime(), 1);  // it makes its camera when it first runs
  ASSERT_TRUE(miniMap && miniMap->cam.Get());
  const engine::Camera2D& cam = *miniMap->cam;
  const auto tiles = ChangJingManager::Instance()->GetScene().FindComponents<MapTiles>();
  ASSERT_FALSE(tiles.empty());
  const engine::Vec2 map = tiles.front()->map->Size();
  const float half = miniMap->ViewSize;
  const engine::ui::Rect& picture = engine::ui::RectOf(*hud->MiNiMapPlayer->GetObject().Parent()).WorldRect();
  for (const engine::Vec2 at : {engine::Vec2{60, 50}, engine::Vec2{map.x - 40, map.y - 70},
                                engine::Vec2{map.x * 0.5f, map.y * 0.5f}}) {
    WalkTo(at);
    StepFrames(Runtime(), 120);  // the camera glides there
    const engine::Vec2 c = cam.ViewCenter(miniMap->RT_X, miniMap->RT_Y);
    EXPECT_GE(c.x - half, 0.0f);
    EXPECT_GE(c.y - half, 0.0f);
    EXPECT_LE(c.x + half, map.x);
    EXPECT_LE(c.y + half, map.y);
    engine::ui::UiSystem::Of(Runtime()).EnsureLayout();
    const engine::Vec2 mark = hud->MiNiMapPlayer->WorldRect().Center();
    const engine::Vec2 p = player->GetObject().Position();
    EXPECT_NEAR(mark.x, picture.x + (p.x - (c.x - half)) / (2 * half) * picture.w, 1.5f);
    EXPECT_NEAR(mark.y, picture.y + (p.y - (c.y - half)) / (2 * half) * picture.h, 1.5f);
  }
}

// Drawn, the minimap's picture is made twelve times a second, not every frame; the mark sits
// where the character is on the picture as shown; a new map is in the picture at once, and a
// hidden HUD draws no minimap at all.
TEST_F(HudTest, TheMinimapIsDrawnTwelveTimesASecondAndAtOnceInANewMap) {
  engine::SdlRenderDevice* screen = AttachHeadlessDevice(Runtime());
  EnterTown();
  auto* miniMap = hud->GetObject().GetComponentInChildren<MiNiMapRanderTexture>(true);
  StepFrames(Runtime(), 10);
  ASSERT_TRUE(miniMap && miniMap->cam.Get());
  const engine::Camera2D& cam = *miniMap->cam;
  const engine::Vec2 from = player->GetObject().Position();
  int drawn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const engine::Vec2 at = from + engine::Vec2{static_cast<float>(frame), 0};
    player->Rbody()->MovePosition(at);
    player->GetObject().SetPosition(at);
    StepFrames(Runtime(), 1);
    const int targets = screen->LastStats().targets;
    drawn += targets;
    if (targets) continue;
    // Over a kept picture the mark moves with the character, against where it was drawn.
    const engine::Vec2 shown{hud->MiNiMapPlayer->anchorMin.x - 0.5f,
                             hud->MiNiMapPlayer->anchorMin.y - 0.5f};
    const engine::Vec2 f = miniMap->MarkOffset();
    EXPECT_NEAR(shown.x, f.x, 1e-5f) << "frame " << frame;
    EXPECT_NEAR(shown.y, f.y, 1e-5f) << "frame " << frame;
  }
  EXPECT_EQ(drawn, 12) << "one picture in five frames";
  hud->GetObject().SetActive(false);
  StepFrames(Runtime(), 10);
  EXPECT_EQ(screen->LastStats().targets, 0) << "the HUD hidden";
  hud->GetObject().SetActive(true);
  StepFrames(Runtime(), 1);
  EXPECT_EQ(screen->LastStats().targets, 1) << "shown again, at once";

  Game().LoadMap("Map2", 0);
  const engine::Vec2 townEdge = cam.BoundsMax();
  bool entered = false;
  for (int frame = 0; frame < 600 && !entered; ++frame) {
    StepFrames(Runtime(), 1);
    // The HUD, and with it the minimap, is hidden while the map loads.
    entered = cam.Enabled() && cam.BoundsMax() != townEdge;
    if (entered) {
      EXPECT_EQ(screen->LastStats().targets, 1) << "the first frame it shows the field";
    }
  }
  EXPECT_TRUE(entered);
}

// On the software renderer most copies skip it and go straight onto the frame's pixels. The
// picture must be the renderer's own, pixel for pixel: the town with its HUD and people, then
// the night field with its monsters, lights and floating texts.
TEST_F(HudTest, TheFrameDrawnStraightOntoItsPixelsIsTheRenderersOwn) {
  engine::SdlRenderDevice* screen = AttachHeadlessDevice(Runtime());
  EnterTown();
  auto compare = [&](const char* where) {
    // The same moment drawn twice: the game does not move between the two.
    screen->Render(Runtime());
    const std::vector<uint32_t> direct = screen->ReadFrame();
    screen->SetDirectDrawing(false);
    screen->Render(Runtime());
    const std::vector<uint32_t> own = screen->ReadFrame();
    screen->SetDirectDrawing(true);
    ASSERT_EQ(direct.size(), own.size());
    ASSERT_FALSE(direct.empty());
    size_t differ = 0;
    for (size_t i = 0; i < direct.size(); ++i) differ += (direct[i] ^ own[i]) & 0xFFFFFFu ? 1 : 0;
    EXPECT_EQ(differ, 0u) << where << ": pixels that differ";
  };
  StepFrames(Runtime(), 30);
  compare("town");
  ASSERT_TRUE(EnterMap("Map2", 0));
  StepFrames(Runtime(), 60);
  compare("field");
}

}  // namespace
