/*
 * Checks how PoolManager hands out objects, takes them back and copes with entries whose objects
 * are gone. Spawn reuses the entry given back last and otherwise builds a copy from the registered
 * template; AddPool puts an object back, up to 200 for this pool. Destruction takes effect when a
 * frame runs, so the tests step the runtime before they look at what is still alive.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "pool/PoolManager.h"

namespace {

class PoolManagerTest : public ::testing::Test {
 protected:
  static bool Reset() {
    engine::Runtime::ResetInstance();
    engine::Templates::ResetInstance();
    PoolManager::ResetInstance();
    engine::Templates::Instance().Register("GuaiWu", [](engine::Object& o) { o.SetTag("GuaiWu"); });
    return true;
  }
  // The rt and pool references are invalid from here on, as the instances they name are gone.
  void TearDown() override {
    PoolManager::ResetInstance();
    engine::Templates::ResetInstance();
    engine::Runtime::ResetInstance();
  }

  // Taken after SetUp's resets, so they name the fresh instances.
  engine::Runtime& rt = (Reset(), engine::Runtime::Instance());
  // Must stay declared after rt: members initialise in declaration order, and rt's initialiser
  // runs Reset.
  PoolManager& pool = PoolManager::Instance();
};

TEST_F(PoolManagerTest, FirstSpawnCreatesThePoolAndANewCopy) {
  engine::Object* o = pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Tag(), "GuaiWu");
  ASSERT_NE(pool.GetPool("GuaiWu"), nullptr);
  EXPECT_EQ(pool.GetPool("GuaiWu")->MaxCount, 200);
}

TEST_F(PoolManagerTest, GivenBackObjectsComeOutLastInFirstOut) {
  engine::Object* a = pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene());
  engine::Object* b = pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene());
  ASSERT_NE(a, b);
  pool.AddPool("GuaiWu", *a);
  EXPECT_EQ(pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene()), a);
  pool.AddPool("GuaiWu", *a);
  pool.AddPool("GuaiWu", *b);
  EXPECT_EQ(pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene()), b);
  EXPECT_EQ(pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene()), a);
}

TEST_F(PoolManagerTest, TheObjectGivenBackToAFullPoolIsDestroyed) {
  std::vector<engine::Object*> objects;
  // One more than the limit of 200. Nothing is given back during the loop, so every call builds a
  // new object.
  for (int i = 0; i < 201; ++i) objects.push_back(pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene()));
  for (engine::Object* o : objects) pool.AddPool("GuaiWu", *o);
  // Taken while the object still exists; after the frame the raw pointer could not be used to ask
  // whether it is alive.
  engine::Ref<engine::Object> last(objects.back());
  EXPECT_EQ(pool.GetPool("GuaiWu")->stack.size(), 200u);
  rt.Frame(0.016f);  // destroys happen at the end of the frame
  EXPECT_FALSE(last.IsAlive());
  EXPECT_TRUE(engine::Ref<engine::Object>(objects.front()).IsAlive());
}

TEST_F(PoolManagerTest, EntriesDestroyedWithTheirMapAreReplacedByFreshCopies) {
  rt.Loader().Register("MapT", [](engine::SceneBuild& b) {
    b.Step([](engine::Scene& s) { s.CreateObject("GuaiWuLayer"); });
  });
  auto op = rt.Loader().LoadAdditiveAsync("MapT");
  for (int i = 0; i < 10 && !op->IsDone(); ++i) rt.Frame(0.016f);
  ASSERT_TRUE(op->IsDone());
  engine::Object* layer = rt.FindObject("GuaiWuLayer");
  ASSERT_NE(layer, nullptr);

  // Placing the copies under the map's layer ties their lives to that scene, so unloading it
  // destroys them while the pool still holds their entries.
  engine::Object* a = pool.Spawn("GuaiWu", "GuaiWu", *layer);
  engine::Object* b = pool.Spawn("GuaiWu", "GuaiWu", *layer);
  engine::Ref<engine::Object> refA(a), refB(b);
  pool.AddPool("GuaiWu", *a);
  pool.AddPool("GuaiWu", *b);

  rt.Loader().UnloadAsync("MapT");
  rt.Frame(0.016f);
  ASSERT_FALSE(refA.IsAlive());
  ASSERT_FALSE(refB.IsAlive());

  // Each call drops one stale entry and builds a fresh copy instead.
  engine::Object* fresh1 = pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene());
  // Two stale entries were stacked and one call removes just one, leaving 1 and then 0.
  EXPECT_EQ(pool.GetPool("GuaiWu")->stack.size(), 1u);
  engine::Object* fresh2 = pool.Spawn("GuaiWu", "GuaiWu", rt.StartScene());
  EXPECT_EQ(pool.GetPool("GuaiWu")->stack.size(), 0u);
  ASSERT_NE(fresh1, nullptr);
  ASSERT_NE(fresh2, nullptr);
  EXPECT_NE(fresh1, fresh2);
  EXPECT_TRUE(engine::Ref<engine::Object>(fresh1).IsAlive());
}

}  // namespace
