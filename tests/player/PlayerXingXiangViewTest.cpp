/*
 * Builds a character's sprite layers by hand and checks how PlayerXingXiangView places, tints and
 * animates them. Look creates the root with its facing sprite, hangs the layers under "PlayerGO"
 * and adds the view last. A test then changes the root's yaw or material, or the moving flag,
 * advances the runtime and reads the layers back. The view is driven by frames, so a change has to
 * be followed by Advance before its effect is checked.
 */
#include <gtest/gtest.h>

#include "art/CharacterRig.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "player/view/PlayerXingXiangView.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The character's look as the appearance builds it: plain sprite layers under "PlayerGO",
// the eyes on an object named after their blinker.
struct Look {
  engine::Runtime rt;
  engine::Object* root = nullptr;
  engine::Sprite* facing = nullptr;
  PlayerXingXiangView* view = nullptr;
  bool moving = false;

  // The layers exist before the view is added, and one frame runs at the end so that a test starts
  // from placed layers.
  Look() {
    root = &rt.StartScene().CreateObject("Sprite");
    facing = root->AddComponent<engine::Sprite>();
    engine::Object& go = rt.StartScene().CreateObject("PlayerGO", root);
    for (const char* name : {"Tou", "Shen", "Shou_L", "Shou_R", "Jiao_L", "Jiao_R", "YanJing",
                             "TouFa", "TouKui", "WuQi_L", "WuQi_R", "ChiBang", "ZuoQi"}) {
      rt.StartScene().CreateObject(name, &go).AddComponent<engine::Sprite>();
    }
    view = root->AddComponent<PlayerXingXiangView>();
    // The lambda keeps a pointer to this Look, so a Look must stay where it was built: a copy or a
    // move would leave the view reading the old object's flag.
    view->IsMoving = [this] { return moving; };
    rt.Advance(kFrame, kFrame);
  }
  // The result of FindChild is dereferenced at once, so the name has to be one of those created in
  // the constructor.
  engine::Object& Layer(const char* name) {
    return *root->FindChild(std::string("PlayerGO/") + name);
  }
};

TEST(PlayerXingXiangView, LayersStandWhereTheRigSaysAndTurnWithTheFacing) {
  Look look;
  EXPECT_EQ(look.view->LayerNames().size(), 13u);
  ASSERT_NE(look.root->GetComponent<engine::SortGroup>(), nullptr);
  auto* shadow = look.root->FindChild("YingZi")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(shadow->SortingLayer(), engine::sorting::kDecal);

  struct Case {
    const char* object;
    const char* rig;
  };
  // Two names are needed because the eye object is called YanJing while its rig row is
  // YanJingWaiXiang.
  const Case cases[] = {{"Shen", "Shen"},
                        {"YanJing", "YanJingWaiXiang"},
                        {"Shou_L", "Shou_L"},
                        {"WuQi_R", "WuQi_R"},
                        {"Jiao_L", "Jiao_L"}};
  for (Case c : cases) {
    const art::RigLayer* rig = art::FindRigLayer(c.rig);
    engine::Object& o = look.Layer(c.object);
    EXPECT_EQ(o.GetComponent<engine::Sprite>()->SortingOrder(), rig->order) << c.object;
    EXPECT_FLOAT_EQ(o.LocalPosition().x, rig->offset.x) << c.object;
    EXPECT_FLOAT_EQ(o.LocalPosition().y, rig->offset.y) << c.object;
  }

  look.facing->SetYaw(180);
  look.rt.Advance(kFrame, kFrame);
  for (Case c : cases) {
    const art::RigLayer* rig = art::FindRigLayer(c.rig);
    engine::Object& o = look.Layer(c.object);
    // Turning negates the x offset: a layer resting at x = 5 has to stand at -5 once the yaw is
    // 180.
    EXPECT_NEAR(o.LocalPosition().x, -rig->offset.x, 1e-4) << c.object << " mirrored";
    EXPECT_EQ(o.GetComponent<engine::Sprite>()->Yaw(), 180.0f) << c.object;
  }
}

TEST(PlayerXingXiangView, EveryLayerShowsTheTintOfTheCharactersOwnSprite) {
  Look look;
  const engine::Color frost{0, 0, 1, 1};
  look.facing->SetMaterialColor("_Color", frost);
  look.facing->SetMaterialFloat("_BeAttack", 1.0f);
  look.rt.Advance(kFrame, kFrame);
  for (const char* name : {"Shen", "Tou", "Jiao_R", "YanJing", "WuQi_L"}) {
    const engine::Sprite* s = look.Layer(name).GetComponent<engine::Sprite>();
    EXPECT_EQ(s->GetMaterialFloat("_BeAttack"), 1.0f) << name;
    EXPECT_EQ(s->GetMaterialColor("_Color"), frost) << name;
  }
  // Going back to 0 has to reach the layers as well; a view that passed on just non-zero values
  // would leave them tinted.
  look.facing->SetMaterialFloat("_BeAttack", 0.0f);
  look.rt.Advance(kFrame, kFrame);
  EXPECT_EQ(look.Layer("Shen").GetComponent<engine::Sprite>()->GetMaterialFloat("_BeAttack"), 0.0f);
}

TEST(PlayerXingXiangView, FeetStepInTurnWhileMovingAndRestWhenStopped) {
  Look look;
  // The rest heights are read after the constructor's frame with moving still false, so the later
  // differences measure lift alone.
  const float restL = look.Layer("Jiao_L").LocalPosition().y;
  const float restR = look.Layer("Jiao_R").LocalPosition().y;
  look.moving = true;
  float maxL = 0, maxR = 0;
  // Thirty frames of 1/60 s make half a second, within which both feet must have risen by more
  // than 1.
  for (int i = 0; i < 30; ++i) {
    look.rt.Advance(kFrame, kFrame);
    const float l = look.Layer("Jiao_L").LocalPosition().y - restL;
    const float r = look.Layer("Jiao_R").LocalPosition().y - restR;
    // The 0.1 margin lets a foot that is about to land or has just left the ground count as down
    // while the other one is up.
    EXPECT_FALSE(l > 0.1f && r > 0.1f) << "never both feet up";
    maxL = std::max(maxL, l), maxR = std::max(maxR, r);
  }
  EXPECT_GT(maxL, 1.0f);
  EXPECT_GT(maxR, 1.0f);
  look.moving = false;
  // A single frame is enough after stopping: the feet return to rest at once instead of easing
  // down.
  look.rt.Advance(kFrame, kFrame);
  EXPECT_FLOAT_EQ(look.Layer("Jiao_L").LocalPosition().y, restL);
  EXPECT_FLOAT_EQ(look.Layer("Shen").LocalPosition().y, art::FindRigLayer("Shen")->offset.y);
}

}  // namespace
