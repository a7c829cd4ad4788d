#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"

namespace engine {
namespace {

struct Marker : Behaviour {};
struct Tagged {  // an interface a component may also implement
  virtual ~Tagged() = default;
};
struct TaggedMarker : Marker, Tagged {};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, RefReadsAbsentOnlyOnceTheFrameHasDestroyedTheObject) {
  Object& parent = scene.CreateObject("parent");
  Object& child = scene.CreateObject("child", &parent);
  Marker* marker = child.AddComponent<Marker>();
  Ref<Object> parentRef(parent), childRef(child), never;
  Ref<Marker> markerRef(marker);
  Ref<Behaviour> asBase = markerRef;

  EXPECT_FALSE(never);
  EXPECT_EQ(never.Get(), nullptr);
  parent.Destroy();
  // Deferred: still there until the frame ends.
  EXPECT_TRUE(parentRef.IsAlive());
  EXPECT_TRUE(childRef->IsDestroying());
  rt.Frame(0.01f);
  for (bool alive : {parentRef.IsAlive(), childRef.IsAlive(), markerRef.IsAlive(), asBase.IsAlive(),
                     static_cast<bool>(childRef)}) {
    EXPECT_FALSE(alive);
  }
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_EQ(markerRef.Get(), nullptr);
  EXPECT_TRUE(childRef == never);  // absent is absent, however it came about
  EXPECT_TRUE(childRef == nullptr);
  EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(ObjectTest, HiddenObjectIsNotAbsentAndDestroyedComponentLeavesItsObject) {
  Object& o = scene.CreateObject("pooled");
  Marker* a = o.AddComponent<Marker>();
  Marker* b = o.AddComponent<Marker>();
  Ref<Object> ref(o);
  Ref<Marker> refA(a);
  EXPECT_TRUE(ref == &o);
  EXPECT_FALSE(ref == Ref<Object>());
  o.SetActive(false);
  rt.Frame(0.01f);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(ref->ActiveInHierarchy());

  a->Destroy();
  EXPECT_EQ(o.GetComponent<Marker>(), b);  // a destroying component is skipped at once
  rt.Frame(0.01f);
  EXPECT_FALSE(refA);
  EXPECT_TRUE(ref);
  EXPECT_EQ(o.GetComponents<Marker>().size(), 1u);
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
  Object& a = scene.CreateObject("a");
  Object& b = scene.CreateObject("b", &a);
  Object& c = scene.CreateObject("c", &b);
  b.SetActive(false);
  EXPECT_TRUE(a.ActiveInHierarchy());
  EXPECT_FALSE(c.ActiveInHierarchy());
  EXPECT_TRUE(c.ActiveSelf());
  a.SetActive(false);
  b.SetActive(true);
  EXPECT_FALSE(c.ActiveInHierarchy());
  a.SetActive(true);
  EXPECT_TRUE(c.ActiveInHierarchy());
  // Moving under an inactive parent hides; a cycle is refused.
  Object& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  EXPECT_TRUE(c.SetParent(&hidden));
  EXPECT_FALSE(c.ActiveInHierarchy());
  EXPECT_FALSE(hidden.SetParent(&c));
  EXPECT_EQ(c.Parent(), &hidden);
  EXPECT_EQ(b.Children().size(), 0u);
}

TEST_F(ObjectTest, WorldTransformComposesParentsAndSurvivesReparenting) {
  Object& root = scene.CreateObject("root");
  root.SetLocalPosition({10, 0});
  root.SetLocalRotation(90);
  root.SetLocalScale({2, 2});
  Object& child = scene.CreateObject("child", &root);
  child.SetLocalPosition({1, 0});
  // (1,0) scaled by 2, rotated 90 degrees, moved by (10,0).
  EXPECT_NEAR(child.Position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(child.Position().y, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(child.Rotation(), 90.0f);

  child.SetPosition({4, 6});
  EXPECT_NEAR(child.Position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(child.Position().y, 6.0f, 1e-5f);

  const Vec2 before = child.Position();
  ASSERT_TRUE(child.SetParent(nullptr, /*keepWorld=*/true));
  EXPECT_NEAR(child.LocalPosition().x, before.x, 1e-5f);
  EXPECT_NEAR(child.LocalPosition().y, before.y, 1e-5f);
  EXPECT_FLOAT_EQ(child.LossyScale().x, 2.0f);
  ASSERT_TRUE(child.SetParent(&root, /*keepWorld=*/false));
  EXPECT_NEAR(child.LocalPosition().x, before.x, 1e-5f);
}

TEST_F(ObjectTest, FindsChildrenByPathAndComponentsInInactiveChildrenOnRequest) {
  Object& ui = scene.CreateObject("UI");
  Object& panel = scene.CreateObject("Panel", &ui);
  Object& label = scene.CreateObject("Label", &panel);
  label.AddComponent<Marker>();
  EXPECT_EQ(ui.FindChild("Panel/Label"), &label);
  EXPECT_EQ(ui.FindChild("Panel/Nope"), nullptr);
  EXPECT_EQ(ui.FindChild(""), nullptr);
  panel.SetActive(false);
  EXPECT_EQ(ui.GetComponentsInChildren<Marker>().size(), 0u);
  EXPECT_EQ(ui.GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(rt.FindComponents<Marker>().size(), 0u);
  EXPECT_EQ(rt.FindComponents<Marker>(true).size(), 1u);
  EXPECT_EQ(rt.FindObject("Label"), nullptr);
  EXPECT_EQ(rt.FindObject("Label", true), &label);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The lists behind FindComponents are kept between queries: every change of what they hold
// must show in the next query, in scene, object and component order.
TEST_F(ObjectTest, ComponentQueriesFollowEveryChangeOfTheScenes) {
  using Found = std::vector<Marker*>;
  Object& a = scene.CreateObject("a");
  Object& b = scene.CreateObject("b");
  Marker* m1 = b.AddComponent<Marker>();
  EXPECT_EQ(rt.FindComponents<Marker>(), Found{m1});
  Marker* m0 = a.AddComponent<TaggedMarker>();  // added later, but on an earlier object
  Marker* m2 = b.AddComponent<Marker>();
  EXPECT_EQ(rt.FindComponents<Marker>(), (Found{m0, m1, m2}));
  EXPECT_EQ(rt.FindComponents<Tagged>(), std::vector<Tagged*>{dynamic_cast<Tagged*>(m0)});
  EXPECT_EQ(rt.FindComponent<Marker>(), m0);

  a.SetActive(false);  // hidden: only when asked
  EXPECT_EQ(rt.FindComponents<Marker>(), (Found{m1, m2}));
  EXPECT_EQ(rt.FindComponents<Marker>(true), (Found{m0, m1, m2}));
  a.SetActive(true);

  m1->Destroy();  // going this frame, gone after it
  EXPECT_EQ(rt.FindComponents<Marker>(), (Found{m0, m2}));
  rt.Frame(0.01f);
  EXPECT_EQ(rt.FindComponents<Marker>(), (Found{m0, m2}));
  a.Destroy();
  rt.Frame(0.01f);
  EXPECT_EQ(rt.FindComponents<Marker>(), Found{m2});
  EXPECT_TRUE(rt.FindComponents<Tagged>().empty());

  // A map scene: its components count once it is loaded, an object moved into it goes with
  // it, and nothing of it stays once it unloads.
  rt.Loader().Register("Map", [](SceneBuild& build) {
    build.Step([](Scene& s) { s.CreateObject("m").AddComponent<Marker>(); });
  });
  auto op = rt.Loader().LoadAdditiveAsync("Map");
  EXPECT_EQ(rt.FindComponents<Marker>(), Found{m2});  // still loading
  while (!op->IsDone()) rt.Frame(0.01f);
  Found loaded = rt.FindComponents<Marker>();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0], m2);
  b.SetParent(&loaded[1]->GetObject());
  EXPECT_EQ(rt.FindComponents<Marker>(), (Found{loaded[1], m2}));
  rt.Loader().UnloadAsync("Map");
  rt.Frame(0.01f);
  EXPECT_TRUE(rt.FindComponents<Marker>().empty());
}

}  // namespace
}  // namespace engine
