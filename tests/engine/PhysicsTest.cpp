/*
 * Runs the 2D physics inside a whole runtime. The tests place walls, bodies and trigger areas in
 * the fixture's scene, move time on with Walk or rt.Advance, then compare positions, ray hits or
 * the strings that EventLog collected. Enter and exit events land in vectors owned by the fixture,
 * so one comparison covers their text, number and order, while stays are only counted. New
 * overlaps are found by physics steps, so a test advances a little after placing something before
 * it looks at the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/SceneLoader.h"

namespace engine {
namespace {

// Writes every trigger event its object receives as "enter:Tag:trigger" and so on.
class EventLog : public Behaviour {
 public:
  // Stay events are opt-in: a component that leaves out ListenForTriggerStay keeps its count at 0,
  // as DeafToStay shows.
  explicit EventLog(std::vector<std::string>* out) : out_(out) { ListenForTriggerStay(); }
  void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  int stays = 0;

 private:
  // Turns the event into text at once, while the other collider can still be asked for its object
  // and tag.
  void Add(const char* what, Collider2D& other) {
    out_->push_back(std::string(what) + ":" + other.GetObject().Tag() + ":" +
                    (other.IsTrigger() ? "trigger" : "solid"));
  }
  // Borrowed, not owned: the vector has to outlive this component.
  std::vector<std::string>* out_;
};

// Overrides the Stay hook without asking for Stay events.
class DeafToStay : public Behaviour {
 public:
  // Both forms of the hook raise the same counter, so a Stay event arriving by either way would be
  // noticed.
  void OnTriggerStay(Object&) override { ++stays; }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  int stays = 0;
};

class PhysicsTest : public EngineTest {
 protected:
  // The logs must outlive the objects: tear the world down first.
  ~PhysicsTest() override { Runtime::ResetInstance(); }
  // Members of this class die before the base fixture's destructor runs. Without the reset above,
  // objects still in the scene could write exits into destroyed vectors.
  std::vector<std::string> log;
  std::vector<std::string> other;

  // The size is the full width and height: center (100, 0) with size (20, 400) covers x from 90 to
  // 110. Tag and layer share one name, so a ray can be masked by the layer and its hit checked by
  // the tag.
  Object& Wall(Vec2 center, Vec2 size) {
    Object& o = scene.CreateObject("Wall");
    o.SetTag("ZuDang");
    o.SetLayer(Physics2D::NameToLayer("ZuDang"));
    o.SetPosition(center);
    o.AddComponent<BoxCollider2D>(Vec2{}, size)->SetStatic(true);
    return o;
  }
  // A solid circle on the default layer; a test that needs another layer sets it on the returned
  // object.
  Object& Body(Vec2 at, float radius, const std::string& tag) {
    Object& o = scene.CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>(radius, false);
    return o;
  }
  // The parameter hides the member of the same name, so a test can give each area its own log.
  // There is no Rigidbody2D here, yet two such areas still report each other.
  Object& Area(Vec2 at, float radius, std::vector<std::string>* log) {
    Object& o = scene.CreateObject("Area");
    o.SetTag("Area");
    o.SetPosition(at);
    o.AddComponent<CircleCollider2D>(radius, true);
    o.AddComponent<EventLog>(log);
    return o;
  }
  // Moves the body toward `to` at `speed` units/s for `seconds`.
  void Walk(Object& body, Vec2 velocity, double seconds) {
    auto* rb = body.GetComponent<Rigidbody2D>();
    // The cast cuts off decimals, so 0.5 is added to round to the nearest step; a quotient of
    // 49.999 would otherwise lose one.
    const int steps = static_cast<int>(seconds / Runtime::kFixedStep + 0.5);
    for (int i = 0; i < steps; ++i) {
      // The target starts from where the body really is, so a body held by a wall asks for one
      // step's distance again and builds up no lead.
      rb->MovePosition(rb->Position() + velocity * Runtime::kFixedStep);
      rt.Advance(Runtime::kFixedStep, Runtime::kFixedStep);
    }
  }
};

TEST_F(PhysicsTest, BodyStopsAtAWallAndSlidesAlongIt) {
  Wall({100, 0}, {20, 400});  // its left face at x = 90
  Object& body = Body({0, 0}, 10, "Player");
  rt.Advance(0.02, 0.02);

  Walk(body, {200, 0}, 1.0);  // straight into the wall
  // The wall's face at 90 less the radius of 10 gives 80; an unblocked walk would have ended at
  // 200.
  EXPECT_NEAR(body.Position().x, 80.0f, 1.0f);
  EXPECT_NEAR(body.Position().y, 0.0f, 0.5f);

  Walk(body, {200, 100}, 1.0);  // into it at an angle: the wall takes x, y goes on
  EXPECT_NEAR(body.Position().x, 80.0f, 1.0f);
  EXPECT_NEAR(body.Position().y, 100.0f, 2.0f);

  Walk(body, {-100, 0}, 0.5);  // and away again freely
  EXPECT_NEAR(body.Position().x, 30.0f, 1.5f);
}

TEST_F(PhysicsTest, TriggerReportsEnterAndLeaveWithTagAndKind) {
  Object& area = Area({0, 0}, 30, &log);
  Object& body = Body({-100, 0}, 10, "GuaiWu");
  // The centres are 100 apart and the radii add up to 40, so nothing may be reported yet.
  rt.Advance(0.1, 0.02);
  EXPECT_TRUE(log.empty());

  // The overlap begins near x = -40. The many steps after it must add stays, not further enters.
  Walk(body, {100, 0}, 1.0);  // now at x = 0, inside
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid"}));
  EXPECT_GT(area.GetComponent<EventLog>()->stays, 0);

  Walk(body, {100, 0}, 1.0);  // at x = 100, outside
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid", "exit:GuaiWu:solid"}));

  // Another trigger passing over reports as a trigger.
  Area({10, 0}, 5, &other).SetTag("Item");
  // The tag was changed before this first step, so the event says "Item" and not "Area". The
  // centres are 10 apart, well within 30 + 5, while the body at x = 100 is out of reach of both
  // areas.
  rt.Advance(0.06, 0.02);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2], "enter:Item:trigger");
  EXPECT_EQ(other, (std::vector<std::string>{"enter:Area:trigger"}));
}

TEST_F(PhysicsTest, AreaMeetsOnlyItsMaskedLayersAndStaysGoOnlyToListeners) {
  Physics2D& physics = Physics2D::Of(rt);
  const int seen = Physics2D::NameToLayer("MaskTestSeen");
  const int unseen = Physics2D::NameToLayer("MaskTestUnseen");
  const int areaLayer = Physics2D::NameToLayer("MaskTestArea");
  // The mask has one bit per layer number. Only the bit of `seen` is set, so the area layer does
  // not even meet itself.
  physics.SetLayerCollisionMask(areaLayer, 1u << seen);
  EXPECT_TRUE(physics.LayersMeet(seen, areaLayer));  // both ways
  EXPECT_FALSE(physics.LayersMeet(unseen, areaLayer));
  EXPECT_FALSE(physics.LayersMeet(areaLayer, areaLayer));
  EXPECT_TRUE(physics.LayersMeet(seen, unseen));  // the others keep meeting each other

  Object& area = Area({0, 0}, 30, &log);
  area.SetLayer(areaLayer);
  auto* deaf = area.AddComponent<DeafToStay>();
  // Both bodies lie 5 from the centre of a radius-30 area, so only the mask can decide which one
  // is reported.
  Body({5, 0}, 10, "Seen").SetLayer(seen);
  Body({-5, 0}, 10, "Unseen").SetLayer(unseen);
  rt.Advance(0.1, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Seen:solid"}));
  EXPECT_EQ(physics.OverlapCount(), 1u);
  EXPECT_GT(area.GetComponent<EventLog>()->stays, 0);
  // The listening EventLog sits on the same object, so Stay events are chosen per component, not
  // per object.
  EXPECT_EQ(deaf->stays, 0);
}

// Bodies at rest fall asleep; whatever moves them or changes their areas must still report.
TEST_F(PhysicsTest, BodiesAtRestStillReportWhenPlacedOrWhenTheirAreaReturns) {
  Object& area = Area({0, 0}, 30, &log);
  area.AddComponent<Rigidbody2D>();  // a body of its own, which sleeps like any other
  Object& body = Body({200, 0}, 10, "GuaiWu");
  rt.Advance(2.0, 0.02);  // long enough for both to sleep
  EXPECT_TRUE(log.empty());

  body.SetPosition({10, 0});  // placed, not walked
  rt.Advance(0.1, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid"}));

  rt.Advance(2.0, 0.02);  // asleep again, overlapping
  // No step runs between the two calls. The exit and the new enter must both appear, although the
  // pair overlaps before and after.
  area.SetActive(false);
  area.SetActive(true);
  rt.Advance(0.1, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid", "exit:GuaiWu:solid",
                                           "enter:GuaiWu:solid"}));
}

TEST_F(PhysicsTest, LeaveIsReportedWhenTheOtherGoesAwayInAnyWay) {
  struct Case {
    const char* name;
    void (*remove)(Object& body, Runtime& rt);
    bool destroys;
  };
  // The lambdas capture nothing, so they convert to plain function pointers. `destroys` records
  // whether the body reference is dead once `remove` returns.
  const Case cases[] = {
      {"deactivated", [](Object& b, Runtime&) { b.SetActive(false); }, false},
      {"collider disabled",
       [](Object& b, Runtime&) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); }, false},
      {"destroyed",
       [](Object& b, Runtime& r) {
         b.Destroy();
         // Destroy is deferred to the end of the frame, so a short frame is run to complete it.
         r.Frame(0.001f);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Object& area = Area({0, 0}, 30, &log);
    Object& body = Body({5, 0}, 10, "Player");
    rt.Advance(0.06, 0.02);
    ASSERT_EQ(log, (std::vector<std::string>{"enter:Player:solid"}));
    c.remove(body, rt);
    // Told at once, inside the call, while the other still exists.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Player:solid", "exit:Player:solid"}));
    // Later steps must not report the same exit a second time.
    rt.Advance(0.06, 0.02);
    EXPECT_EQ(log.size(), 2u);
    area.Destroy();
    // Survivors are removed so that they cannot add events to the next case, which uses the same
    // spot. A body already destroyed must not be touched again.
    if (!c.destroys) body.Destroy();
    rt.Frame(0.001f);
  }
}

TEST_F(PhysicsTest, LeaveIsReportedWhenTheMapUnloads) {
  Area({0, 0}, 30, &log);
  rt.Loader().Register("Map", [this](SceneBuild& build) {
    build.Step([this](Scene& s) {
      Object& o = s.CreateObject("GuaiWu");
      o.SetTag("GuaiWu");
      o.SetPosition({10, 0});
      o.AddComponent<Rigidbody2D>();
      o.AddComponent<CircleCollider2D>(10.0f, false);
    });
  });
  rt.Loader().LoadAdditiveAsync("Map");
  // Loading goes on over frames, so this call both finishes the map and runs the steps that find
  // the overlap.
  rt.Advance(0.1, 0.02);
  ASSERT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid"}));
  rt.Loader().UnloadAsync("Map");
  rt.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid", "exit:GuaiWu:solid"}));
  // The pair must be forgotten along with the map's collider, not only reported as left.
  EXPECT_EQ(Physics2D::Of(rt).OverlapCount(), 0u);
}

TEST_F(PhysicsTest, RadiusChangeKeepsWhatStillOverlaps) {
  Object& area = Area({0, 0}, 30, &log);
  Body({20, 0}, 5, "GuaiWu");
  rt.Advance(0.06, 0.02);
  // The body's centre is 20 away and its radius is 5. At radius 40 the pair still overlaps (20 <
  // 45), so neither an exit nor a second enter may appear; at radius 10 it does not (20 > 15).
  area.GetComponent<CircleCollider2D>()->SetRadius(40);
  rt.Advance(0.06, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid"}));
  area.GetComponent<CircleCollider2D>()->SetRadius(10);
  rt.Advance(0.06, 0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid", "exit:GuaiWu:solid"}));
}

TEST_F(PhysicsTest, RayIsBlockedOnlyByTheMaskedLayer) {
  Wall({100, 0}, {20, 100});
  Body({50, 0}, 10, "GuaiWu");  // a solid on the default layer, in the way
  rt.Advance(0.02, 0.02);
  Physics2D& physics = Physics2D::Of(rt);
  const uint32_t zuDang = Physics2D::GetMask({"ZuDang"});

  RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0}, 200, zuDang);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetObject().Tag(), "ZuDang");
  // The wall's near face is at 100 - 20 / 2 = 90. The body covering x from 40 to 60 is passed over
  // because its layer is not in the mask.
  EXPECT_NEAR(hit.distance, 90.0f, 0.5f);
  EXPECT_NEAR(hit.point.x, 90.0f, 0.5f);

  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 80, zuDang));   // too short
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, 200, zuDang));  // another way
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 200, zuDang));  // no direction
  // With no mask given, the nearer body is hit before the wall.
  RaycastHit2D any = physics.Raycast({0, 0}, {1, 0}, 200);
  ASSERT_TRUE(any);
  EXPECT_EQ(any.collider->GetObject().Tag(), "GuaiWu");
}

TEST_F(PhysicsTest, AreasOnAChildMoveWithTheParentBody) {
  Object& body = Body({0, 0}, 10, "Player");
  Object& area = scene.CreateObject("Area", &body);
  area.AddComponent<CircleCollider2D>(50.0f, true);
  area.AddComponent<EventLog>(&log);
  Object& target = scene.CreateObject("Target");
  target.SetTag("GuaiWu");
  target.SetPosition({200, 0});
  target.AddComponent<CircleCollider2D>(5.0f, false)->SetStatic(true);
  rt.Advance(0.06, 0.02);
  EXPECT_TRUE(log.empty());
  // The walk leaves the centres 50 apart, less than 50 + 5, so the area enters the target only if
  // it followed its parent.
  Walk(body, {150, 0}, 1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"enter:GuaiWu:solid"}));
}

}  // namespace
}  // namespace engine
