/*
 * Checks that a tree turns translucent while the hero stands within its trigger circle and opaque
 * again afterwards. The test never adds the ZhiBei component itself, so finding it on the tree is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include "LivingWorldFixture.h"
#include "creatures/ZhiBei.h"
#include "engine/Sprite.h"

namespace {

class ZhiBeiTest : public LivingWorldTest {};

TEST_F(ZhiBeiTest, FoliageOfTheMapFadesWhileTheCharacterIsBehindIt) {
  engine::Object* tree = nullptr;
  {
    engine::Runtime::BuildScope build(rt);
    tree = &scene.CreateObject("ZhiBei");  // as the map places it
    tree->SetPosition({500, 500});
    tree->AddComponent<engine::Sprite>()->SetPath("ZhiBei/Shu_00");
    tree->AddComponent<engine::CircleCollider2D>(30.0f, true)->SetStatic(true);
  }
  TestHero& hero = Hero({900, 500});
  rt.Advance(0.04, 0.02f);
  ZhiBei* foliage = tree->GetComponent<ZhiBei>();
  ASSERT_NE(foliage, nullptr);  // the map made it foliage
  auto* picture = tree->GetComponent<engine::Sprite>();

  // Ten units from the centre, inside the radius of 30.
  MoveTo(hero, {510, 500});
  rt.Advance(0.6, 0.02f);
  EXPECT_TRUE(foliage->IsYinCang());
  EXPECT_FLOAT_EQ(picture->GetColor().a, ZhiBei::kAlpha);
  MoveTo(hero, {900, 500});
  // Half a second clears the flag but leaves the fade unfinished; 0.6 s more makes 1.1, past the
  // full second.
  rt.Advance(0.5, 0.02f);
  EXPECT_FALSE(foliage->IsYinCang());
  EXPECT_LT(picture->GetColor().a, 1.0f);  // on its way back over a second
  rt.Advance(0.6, 0.02f);
  EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
}

}  // namespace
