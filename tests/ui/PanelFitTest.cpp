// Every panel the HUD opens, and the start screens, stay on the screen at the largest UI scale,
// on a small, a wide and a full-HD window: in the real town on the real content, with the blacksmith (NPC 2) and
// the jeweller (NPC 4) at hand for the shop and the crafting view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "items/ItemClass.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoUI.h"
#include "ui/GameUIManager.h"
#include "hud/XiangQingUI.h"
#include "world/ChangJingManager.h"

namespace {

constexpr int32_t kSword = 1001;

class PanelFitTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
  }

  engine::ui::UiSystem& Ui() { return engine::ui::UiSystem::Of(Runtime()); }

  NPC* Npc(int32_t id) {
    for (NPC* npc : ChangJingManager::Instance()->AllNPC()) {
      if (npc->id == id) return npc;
    }
    return nullptr;
  }
  // The character at NPC `id`, the bag open on that NPC's view.
  void BagAt(int32_t id) {
    NPC* npc = Npc(id);
    ASSERT_NE(npc, nullptr);
    Player* player = Player::Instance();
    player->Rbody()->MovePosition(npc->GetObject().Position());
    player->GetObject().SetPosition(npc->GetObject().Position());
    StepFrames(Runtime(), 5);
    UI().OpenCloseBeiBao(true, 0);
    BeiBaoUI::Instance()->OpenNPC();
  }

  // Every picture drawn under `root`, as far as its clip lets it show, lies in the window.
  static void ExpectOnScreen(engine::Object& root, engine::Vec2 window, const std::string& what) {
    auto* rt = root.GetComponent<engine::ui::RectTransform>();
    if (rt && !rt->Parts().graphics.empty()) {
      engine::ui::Rect r = rt->WorldRect();
      if (rt->Clipped()) r = r.Intersect(rt->Clip());
      constexpr float kSlack = 0.5f;
      if (!r.Empty()) {
        EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.XMax() <= window.x + kSlack &&
                    r.YMax() <= window.y + kSlack)
            << what << ": " << root.Name() << " at " << r.x << "," << r.y << " " << r.w << "x"
            << r.h;
      }
    }
    for (engine::Object* c : root.Children()) {
      if (c->ActiveSelf()) ExpectOnScreen(*c, window, what);
    }
  }
};

TEST_F(PanelFitTest, EveryPanelStaysOnScreenAtTheLargestUiScale) {
  struct Case {
    const char* name;
    std::function<engine::Object*()> open;
  };
  const Case cases[] = {
      {"bag",
       [&] {
         UI().OpenCloseBeiBao(true, 0);
         return UI().BeiBaoUI();
       }},
      {"item page",
       [&] {
         UI().OpenCloseBeiBao(true, 0);
         auto sword = std::make_shared<ItemClass>(kSword, 1, 1);
         PlayerManager::Instance().AddBeiBaoItem(sword);
         BeiBaoUI::Instance()->OpenXiangQiangUI(sword, false);
         return &BeiBaoUI::Instance()->XiangQingUIGO->GetObject();
       }},
      {"attribute sheet",
       [&] {
         UI().OpenCloseShuXingUI(true);
         return UI().ShuXingXinXiUI();
       }},
      {"shop",
       [&] {
         BagAt(BeiBaoUI::kShopNPC);
         return UI().BeiBaoUI();
       }},
      {"crafting",
       [&] {
         BagAt(BeiBaoUI::kCraftNPC);
         return UI().BeiBaoUI();
       }},
      {"NPC panel",
       [&] {
         UI().OpenCloseJiaoHuUI(true, Npc(BeiBaoUI::kShopNPC));
         return UI().JiaoHuUI();
       }},
      {"settings",
       [&] {
         UI().OpenCloseSheZhi(true);
         return UI().SheZhiUI();
       }},
      {"start screens",
       [&] {
         UI().OpenCloseStartUI(true);
         return UI().KaishiUI();
       }},
  };
  const engine::Vec2 windows[] = {{1280, 720}, {2400, 1080}, {1920, 1080}};
  Ui().SetUiScale(engine::ui::UiSystem::kMaxUiScale);
  for (const Case& c : cases) {
    engine::Object* root = c.open();
    ASSERT_NE(root, nullptr) << c.name;
    StepFrames(Runtime(), 2);
    ASSERT_TRUE(root->ActiveInHierarchy()) << c.name;
    for (engine::Vec2 window : windows) {
      Ui().Layout(window.x, window.y);
      ExpectOnScreen(*root, window,
                     std::string(c.name) + " in " + std::to_string(int(window.x)) + "x" +
                         std::to_string(int(window.y)));
    }
    for (int i = 0; i < 5 && Ui().TopPanel(); ++i) Ui().TopPanel()->Close();
  }
}

}  // namespace
