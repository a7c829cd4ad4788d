/*
 * Checks when the engine calls a behaviour's hooks and when its timed calls fire. Recorder writes
 * each hook's name to a shared log, and Timed counts calls; both are driven by tables of scripts
 * that run short frames on a new Runtime. Hooks follow both the frames and the changes to active,
 * enabled and destroyed state. Timed calls follow game time and survive hiding and disabling, but
 * end with the behaviour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Shared by every Recorder, so it has to be cleared before each test and before each case in a
// table.
std::vector<std::string> gLog;

struct Recorder : Behaviour {
  void Awake() override { gLog.push_back("Awake"); }
  void OnEnable() override { gLog.push_back("OnEnable"); }
  void Start() override { gLog.push_back("Start"); }
  void FixedUpdate(float) override { gLog.push_back("FixedUpdate"); }
  void Update(float) override { gLog.push_back("Update"); }
  void LateUpdate(float) override { gLog.push_back("LateUpdate"); }
  void OnDisable() override { gLog.push_back("OnDisable"); }
  void OnDestroy() override { gLog.push_back("OnDestroy"); }
};

class BehaviourTest : public EngineTest {
 protected:
  void SetUp() override { gLog.clear(); }
};

TEST_F(BehaviourTest, HooksRunInLifecycleOrder) {
  using Log = std::vector<std::string>;
  struct Case {
    const char* name;
    // Runs after the component was added to an active object, so Awake and OnEnable are already in
    // the log by then.
    std::function<void(Runtime&, Object&, Recorder&)> script;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"active object, one short frame, then destroyed",
       [](Runtime& rt, Object& o, Recorder&) {
         // 0.01 s is too short for a fixed step, so no FixedUpdate appears; the 0.02 s frame in
         // the next case is long enough for one.
         rt.Frame(0.01f);
         // Destroy takes effect with the following frame, which is why the script runs another
         // one.
         o.Destroy();
         rt.Frame(0.01f);
       },
       // An object being destroyed gets no more updates.
       {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}},
      {"a frame with a fixed step starts before the first FixedUpdate",
       [](Runtime& rt, Object&, Recorder&) { rt.Frame(0.02f); },
       {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}},
      {"created hidden: no enable, start or update until shown",
       [](Runtime& rt, Object& o, Recorder&) {
         o.SetActive(false);
         gLog.clear();  // the component was created active; only what follows matters
         rt.Frame(0.005f);
         o.SetActive(true);
         rt.Frame(0.005f);
       },
       {"OnEnable", "Start", "Update", "LateUpdate"}},
      {"disabled component: OnDisable once, OnEnable again, Start only once",
       [](Runtime& rt, Object&, Recorder& r) {
         rt.Frame(0.01f);
         r.SetEnabled(false);
         // The repeated call changes nothing and must not produce a second OnDisable.
         r.SetEnabled(false);
         rt.Frame(0.01f);
         r.SetEnabled(true);
         rt.Frame(0.01f);
       },
       {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnEnable", "Update",
        "LateUpdate"}},
      {"hidden then destroyed: no second OnDisable",
       [](Runtime& rt, Object& o, Recorder&) {
         // Hiding already fires OnDisable, so the destroy that follows adds OnDestroy alone.
         o.SetActive(false);
         o.Destroy();
         rt.Frame(0.01f);
       },
       {"Awake", "OnEnable", "OnDisable", "OnDestroy"}},
      {"destroyed in the frame it was made: never started",
       [](Runtime& rt, Object& o, Recorder&) {
         o.Destroy();
         rt.Frame(0.01f);
       },
       {"Awake", "OnEnable", "OnDisable", "OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gLog.clear();
    // Each case gets its own runtime, so leftover fixed-step time or objects from one case cannot
    // reach the next.
    Runtime runtime;
    Object& o = runtime.StartScene().CreateObject("o");
    Recorder* r = o.AddComponent<Recorder>();
    c.script(runtime, o, *r);
    EXPECT_EQ(gLog, c.expected);
  }
}

TEST_F(BehaviourTest, ParentHiddenDisablesChildrenAndChildOfHiddenParentWakesButWaits) {
  Object& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  Object& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>();
  // Awake runs at once even under a hidden parent, while OnEnable waits until the parent is shown.
  // No frame runs in this test, so Start does not appear.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Awake"}));
  parent.SetActive(true);
  parent.SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
}

struct Timed : Behaviour {
  int calls = 0;
  int others = 0;
};

TEST_F(BehaviourTest, TimedCallsRunOnGameTimeAndStopWithTheirBehaviour) {
  struct Case {
    const char* name;
    std::function<void(Timed&)> setup;
    // Game time to simulate, in frames of 0.01 s.
    double seconds;
    int calls;
    int others;
  };
  // In the short-period case, calls fall due at 0, 0.005, 0.01 and so on up to 0.5, both ends
  // included: 0.5 / 0.005 + 1 = 101. A frame of 0.01 s therefore has to run every call that fell
  // due in it, not just one.
  const std::vector<Case> cases = {
      {"once, not yet due", [](Timed& t) { t.Invoke([&t] { ++t.calls; }, 0.5f); }, 0.4, 0, 0},
      {"once, due", [](Timed& t) { t.Invoke([&t] { ++t.calls; }, 0.5f); }, 1.0, 1, 0},
      {"zero delay runs in the next frame", [](Timed& t) { t.Invoke([&t] { ++t.calls; }, 0.0f); },
       0.01, 1, 0},
      {"repeating: 0.1, 0.35, 0.6, 0.85",
       [](Timed& t) { t.InvokeRepeating([&t] { ++t.calls; }, 0.1f, 0.25f); }, 1.0, 4, 0},
      {"period shorter than a frame still counts every period",
       [](Timed& t) { t.InvokeRepeating([&t] { ++t.calls; }, 0.0f, 0.005f); }, 0.5, 101, 0},
      {"cancel by name leaves the others",
       [](Timed& t) {
         // "tick" runs at 0.1 and 0.2 and is cancelled at 0.25, which gives 2 calls; "other" at
         // 0.3 is untouched and gives 1.
         t.InvokeRepeating(
             "tick", [&t] { ++t.calls; }, 0.1f, 0.1f);
         t.Invoke(
             "other", [&t] { ++t.others; }, 0.3f);
         t.Invoke(
             "stop", [&t] { t.CancelInvoke("tick"); }, 0.25f);
       },
       1.0, 2, 1},
      {"a repeating call cancelling everything from inside",
       [](Timed& t) {
         t.InvokeRepeating(
             [&t] {
               // The calls come at 0.05, 0.15 and 0.25. The third one cancels without a name,
               // which also removes the call waiting for 0.9, so others stays 0. The list of timed
               // calls must cope with being emptied while one of them is running.
               if (++t.calls == 3) t.CancelInvoke();
             },
             0.05f, 0.1f);
         t.Invoke([&t] { ++t.others; }, 0.9f);
       },
       1.0, 3, 0},
      {"keeps running while the object is hidden",
       [](Timed& t) {
         // Due at 0.1, 0.3, 0.5, 0.7 and 0.9, five calls, all after the object was hidden.
         t.InvokeRepeating([&t] { ++t.calls; }, 0.1f, 0.2f);
         t.GetObject().SetActive(false);
       },
       1.0, 5, 0},
      {"keeps running while the behaviour is disabled",
       [](Timed& t) {
         t.Invoke([&t] { ++t.calls; }, 0.5f);
         t.SetEnabled(false);
       },
       1.0, 1, 0},
      {"stops once the behaviour is destroyed",
       [](Timed& t) {
         // Runs at 0.1 and 0.2; the destroy at 0.25 comes before the third call at 0.3.
         t.InvokeRepeating([&t] { ++t.calls; }, 0.1f, 0.1f);
         t.Invoke([&t] { t.Destroy(); }, 0.25f);
       },
       1.0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime;
    Object& o = runtime.StartScene().CreateObject("o");
    Timed* t = o.AddComponent<Timed>();
    // Turns false once the behaviour is destroyed, whereas the plain pointer t would dangle.
    Ref<Timed> ref(t);
    int calls = 0, others = 0;
    c.setup(*t);
    // Read the counts before a destroy takes the behaviour away.
    const int frames = static_cast<int>(c.seconds * 100 + 0.5);
    // The frame count is rounded to the nearest whole number: 0.4 s gives 40.5, cut to 40 frames.
    for (int i = 0; i < frames; ++i) {
      runtime.Frame(0.01f);
      // After a destroy the counts from the last frame with a live behaviour are kept and
      // compared.
      if (ref) {
        calls = ref->calls;
        others = ref->others;
      }
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(others, c.others);
  }
}

TEST_F(BehaviourTest, IsInvokingTracksPendingCallsByName) {
  Object& o = scene.CreateObject("o");
  Timed* t = o.AddComponent<Timed>();
  t->Invoke(
      "a", [] {}, 0.05f);
  t->InvokeRepeating(
      "b", [] {}, 0.0f, 1.0f);
  EXPECT_TRUE(t->IsInvoking("a"));
  EXPECT_FALSE(t->IsInvoking("c"));
  // Moves past 0.05, where "a" is due, while "b" has run at 0 and waits for its next turn at 1.0.
  rt.Advance(0.1, 0.01f);
  EXPECT_FALSE(t->IsInvoking("a"));  // ran once and is gone
  EXPECT_TRUE(t->IsInvoking("b"));
  t->CancelInvoke("b");
  // Without a name it asks about any pending call; "a" has finished and "b" was just cancelled.
  EXPECT_FALSE(t->IsInvoking());
}

}  // namespace
}  // namespace engine
