#include <gtest/gtest.h>

#include <memory>

#include "CreatureFixture.h"
#include "engine/pathfinding/NavGrid.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

class PathFollowTest : public CreatureTest {
 protected:
  PathFollowTest() {
    // 40 x 20 cells of 10 units; a wall at x = 150..160 from y = 0 to 150.
    auto grid = std::make_shared<engine::NavGrid>(40, 20, 10.0f);
    grid->BlockRect({150, 0}, {160, 150});
    grid->Bake();
    engine::PathFinder::Of(rt).SetGrid(grid);
  }
  // What a moving state does: one path step per physics step.
  void Follow(TestCreature& c, double seconds) {
    const int steps = static_cast<int>(seconds / 0.02 + 0.5);
    for (int i = 0; i < steps; ++i) {
      c.UpdatePathMove(0.02f);
      rt.Frame(0.02f);
    }
  }
};

TEST_F(PathFollowTest, FollowsAroundAWallThenReturnsAtDoubleSpeed) {
  TestCreature& c = MakeCreature("GuaiWu", {50, 50});
  c.SetSpeed(100.0f);
  c.SetNextWaypontDistance(3.0f);
  engine::Object& target = scene.CreateObject("Target");
  target.SetPosition({250, 50});
  rt.Frame(0.02f);

  c.AIXunLuStart(&target);
  EXPECT_TRUE(c.IsMove());
  EXPECT_FALSE(c.ReachedEndOfPath());
  EXPECT_EQ(c.Path(), nullptr);  // the answer comes in a later frame
  Follow(c, 6.0);
  EXPECT_TRUE(c.ReachedEndOfPath());
  EXPECT_LT(engine::Vec2::Distance(c.GetObject().Position(), {250, 50}), 4.0f);
  EXPECT_EQ(c.Sprite->Yaw(), 180.0f);  // last moved right
  c.SetSpriteFangXiang(0.0f);          // straight up or down keeps the facing
  rt.Advance(0.2, 0.02f);
  EXPECT_EQ(c.Sprite->Yaw(), 180.0f);

  target.SetPosition({250, 20});  // the repeating request notices a move
  Follow(c, 1.5);
  EXPECT_LT(engine::Vec2::Distance(c.GetObject().Position(), {250, 20}), 4.0f);

  c.FanHui();
  EXPECT_TRUE(c.IsFanHui());
  EXPECT_FALSE(c.ReachedEndOfPath());  // a new way is not over before it begins
  Follow(c, 2.5);                      // the way out took about 5 s at speed 100
  EXPECT_TRUE(c.ReachedEndOfPath());
  EXPECT_LT(engine::Vec2::Distance(c.GetObject().Position(), {50, 50}), 4.0f);
  c.AIXunLuOver();
  EXPECT_FALSE(c.IsMove());
  EXPECT_EQ(c.Path(), nullptr);
}

TEST_F(PathFollowTest, AFailedRequestWithNoPathEndsTheWayAndTheDeadDoNotStart) {
  TestCreature& c = MakeCreature("GuaiWu", {50, 50});
  engine::Object& walledIn = scene.CreateObject("Target");
  walledIn.SetPosition({155, 50});  // inside the wall
  rt.Frame(0.02f);
  c.AIXunLuStart(&walledIn);
  Follow(c, 0.1);
  EXPECT_EQ(c.Path(), nullptr);
  EXPECT_TRUE(c.ReachedEndOfPath());

  c.AIXunLuOver();
  c.ShengWuSiWang();
  c.AIXunLuStart(&walledIn);
  EXPECT_FALSE(c.IsMove());
}

}  // namespace
