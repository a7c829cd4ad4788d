/*
 * Checks that scenes and templates are built asleep and go live as a whole. A registered builder
 * queues steps, the loader works through them in later frames, and an operation handle reports the
 * progress. Marker records in Awake what the builder had set by then, which shows that waking came
 * after building. Loads and unloads do not finish inside the call that starts them, so a test has
 * to run frames before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"

namespace engine {
namespace {

// If Awake ran inside AddComponent, seenInAwake would be 0, as configured is assigned after that
// call returns; -1 means that Awake has not run at all.
struct Marker : Behaviour {
  int configured = 0;    // set by the builder after AddComponent
  int seenInAwake = -1;  // what Awake saw
  int updates = 0;
  void Awake() override { seenInAwake = configured; }
  void Update(float) override { ++updates; }
};

// What the game's loading manager does on top of the engine: report progress every frame
// while a load runs, forget the load once it reached 1.
struct ProgressWatcher : Behaviour {
  SceneOperationHandle op;
  std::vector<float> seen;
  void Update(float) override {
    // The handle is empty before a load is assigned and after it was forgotten, so the final 1.0
    // is recorded once and not again in later frames.
    if (!op) return;
    seen.push_back(op->Progress());
    if (op->Progress() >= 1.0f) op.reset();
  }
};

class SceneLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    rt.Loader().Register("Map1", [](SceneBuild& build) {
      for (int i = 0; i < 4; ++i) {
        // The step runs in a later frame, when the loop is long over, so i has to be captured by
        // value.
        build.Step([i](Scene& s) {
          Object& o = s.CreateObject("obj" + std::to_string(i));
          o.SetTag("Map");
          o.AddComponent<Marker>()->configured = i + 1;
        });
      }
    });
    rt.Loader().Register("Empty", [](SceneBuild&) {});
  }
};

TEST_F(SceneLoaderTest, LoadRisesOverSeveralFramesAndGoesLiveWithExactlyOneOne) {
  ProgressWatcher* watcher = rt.StartScene().CreateObject("loader").AddComponent<ProgressWatcher>();
  watcher->op = rt.Loader().LoadAdditiveAsync("Map1");
  ASSERT_NE(watcher->op, nullptr);
  // A second handle is needed because the watcher resets its own as soon as it reads 1.
  SceneOperationHandle op = watcher->op;
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  // Three of the four steps run here, one per frame, which takes the progress to 0.75; the fourth
  // step makes the scene live.
  for (int frame = 0; frame < 3; ++frame) {
    rt.Frame(0.01f);
    // Built objects stay asleep and out of searches until the scene is live.
    EXPECT_EQ(rt.FindScene("Map1"), nullptr);
    EXPECT_TRUE(rt.FindComponents<Marker>(true).empty());
    EXPECT_FALSE(op->IsDone());
  }
  rt.Advance(0.1, 0.01f);
  EXPECT_EQ(watcher->seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_TRUE(op->IsDone());
  ASSERT_NE(rt.FindScene("Map1"), nullptr);
  auto markers = rt.FindComponents<Marker>();
  ASSERT_EQ(markers.size(), 4u);
  for (Marker* m : markers) {
    EXPECT_EQ(m->seenInAwake, m->configured);
    EXPECT_GT(m->updates, 0);
  }
}

TEST_F(SceneLoaderTest, SceneWithoutStepsIsDoneAfterOneFrameAndUnknownNamesAreRefused) {
  auto op = rt.Loader().LoadAdditiveAsync("Empty");
  ASSERT_NE(op, nullptr);
  rt.Frame(0.01f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(rt.Loader().LoadAdditiveAsync("Nowhere"), nullptr);
  EXPECT_EQ(rt.Loader().UnloadAsync("Nowhere"), nullptr);
  EXPECT_EQ(rt.Loader().UnloadAsync("Start"), nullptr);
}

TEST_F(SceneLoaderTest, UnloadDestroysEveryObjectOfTheSceneAndNothingElse) {
  Object& keeper = rt.StartScene().CreateObject("keeper");
  Object& pooled = rt.StartScene().CreateObject("pooled");
  rt.Loader().LoadAdditiveAsync("Map1");
  rt.Advance(0.1, 0.01f);
  Scene* map = rt.FindScene("Map1");
  ASSERT_NE(map, nullptr);
  // A start-scene object parented into the map goes with the map, like pooled monsters.
  Object* layer = map->Find("obj0");
  ASSERT_TRUE(pooled.SetParent(layer));
  // Ref can be asked whether its object is still alive after the unload, when a raw pointer would
  // dangle.
  std::vector<Ref<Object>> refs;
  for (Object* o : map->Objects()) refs.emplace_back(o);
  // Four objects come from the builder and the fifth is pooled, which the reparenting moved into
  // the map's object list.
  ASSERT_EQ(refs.size(), 5u);

  auto op = rt.Loader().UnloadAsync("Map1");
  ASSERT_NE(op, nullptr);
  // The call only starts the unload; the frame below carries it out.
  EXPECT_FALSE(op->IsDone());
  rt.Frame(0.01f);
  EXPECT_TRUE(op->IsDone());
  for (const auto& ref : refs) EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(rt.FindScene("Map1"), nullptr);
  EXPECT_EQ(rt.LoadedScenes().size(), 1u);
  EXPECT_EQ(rt.FindObject("keeper"), &keeper);
  EXPECT_TRUE(rt.FindObjectsWithTag("Map").empty());

  // The same map loads again as a fresh scene.
  auto again = rt.Loader().LoadAdditiveAsync("Map1");
  rt.Advance(0.1, 0.01f);
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(rt.FindObjectsWithTag("Map").size(), 4u);
}

TEST_F(SceneLoaderTest, UnloadDuringTheLoadCancelsItWithoutWakingAnything) {
  auto load = rt.Loader().LoadAdditiveAsync("Map1");
  rt.Frame(0.01f);
  // One of the four steps has run by now, so the scene is half built and not yet live.
  auto unload = rt.Loader().UnloadAsync("Map1");
  ASSERT_NE(unload, nullptr);
  EXPECT_TRUE(load->IsCancelled());
  // Ten more frames would be enough to finish the load, so progress staying below 1 shows that the
  // remaining steps were given up.
  rt.Advance(0.1, 0.01f);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_LT(load->Progress(), 1.0f);
  EXPECT_FALSE(rt.Loader().IsLoading());
  EXPECT_EQ(rt.AllScenes().size(), 1u);
}

TEST_F(SceneLoaderTest, TemplatesBuildWholeTreesBeforeTheirComponentsWake) {
  Templates& templates = Templates::Instance();
  templates.Register("TeXiao/TX_Text", [](Object& root) {
    root.AddComponent<Marker>()->configured = 7;
    // The child is created in the root's own scene, so the template works for whichever scene it
    // is instantiated in.
    Object& child = root.GetScene().CreateObject("Label", &root);
    child.AddComponent<Marker>()->configured = 8;
  });
  Object& parent = rt.StartScene().CreateObject("parent");
  Object* a = templates.Instantiate("TeXiao/TX_Text", parent);
  Object* b = templates.Instantiate("TeXiao/TX_Text", rt.StartScene());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // The object is named after the last part of the template path.
  EXPECT_EQ(a->Name(), "TX_Text");
  EXPECT_EQ(a->Parent(), &parent);
  EXPECT_EQ(b->Parent(), nullptr);
  const Marker* childMarker = a->FindChild("Label")->GetComponent<Marker>();
  ASSERT_NE(childMarker, nullptr);
  // Root and child both see their configured values, so neither woke before the template function
  // had finished the tree.
  EXPECT_EQ(a->GetComponent<Marker>()->seenInAwake, 7);
  EXPECT_EQ(childMarker->seenInAwake, 8);
  EXPECT_EQ(templates.Instantiate("Missing", parent), nullptr);
}

}  // namespace
}  // namespace engine
