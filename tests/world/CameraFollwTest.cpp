/*
 * Checks the component that makes the camera follow a target, shake and carry the light ring
 * around the character. The tests set up the follower, advance a runtime of their own and read
 * back positions or light radii; the last one draws into a headless software device and reads
 * pixels. Each test or table case has a fresh runtime, but the picture resources are shared by the
 * process, so the drawing test resets them before and after its work.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "art/GameArt.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "world/CameraFollw.h"

namespace {

// Given as both the time to advance and the step length, this runs a single step. The shake test
// uses it as the step only.
constexpr float kFrame = 1.0f / 60.0f;

// The runtime owns the scene, and the two pointers refer to objects in it, so they are good only
// as long as the rig lives.
struct CameraRig {
  engine::Runtime runtime;
  CameraFollw* follow = nullptr;
  engine::Object* target = nullptr;

  CameraRig() {
    follow = runtime.StartScene().CreateObject("Main Camera").AddComponent<CameraFollw>();
    // Named Player but given no tag: it is followed only because it is set explicitly below. The
    // test without a target relies on this, since a lookup by tag must find nothing there.
    target = &runtime.StartScene().CreateObject("Player");
    follow->SetFollowObject(target);
  }
};

TEST(CameraFollw, LightRingHasA30UnitSoftEdgeAndIgnoresTheSameRadius) {
  struct Case {
    float view, inner, outer;
  };
  // The inner radius is the view minus 30, but not below 0: 50 gives 20, 31 gives 1, and both 30
  // and 25 give 0. The outer radius is the view itself.
  for (Case c :
       {Case{50, 20, 50}, Case{25, 0, 25}, Case{30, 0, 30}, Case{31, 1, 31}, Case{120, 90, 120}}) {
    CameraRig rig;
    rig.follow->SetZheZhaoSize(c.view);
    engine::Light2D* light = rig.follow->GetLight2D();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->InnerRadius(), c.inner) << c.view;
    EXPECT_FLOAT_EQ(light->OuterRadius(), c.outer) << c.view;
    EXPECT_FLOAT_EQ(rig.follow->ZheZhaoSize(), c.view);

    // The same radius again must not touch the light, whatever else set it meanwhile.
    light->SetRadii(3, 4);
    // The follower must compare with the radius it was last given, not with the light, or the 3
    // and 4 set from outside would be overwritten.
    rig.follow->SetZheZhaoSize(c.view);
    EXPECT_FLOAT_EQ(light->InnerRadius(), 3);
    EXPECT_FLOAT_EQ(light->OuterRadius(), 4);
  }
}

TEST(CameraFollw, MovesByTheSmoothingFractionAndNotAtAllWhenAlreadyThere) {
  struct Case {
    float smoothing;
    engine::Vec2 start, target, expected;
  };
  for (Case c : {
           // One step covers the smoothing fraction of the way: a quarter of (100, -40) is (25,
           // -10).
           Case{0.25f, {0, 0}, {100, -40}, {25, -10}}, Case{1.0f, {10, 10}, {-30, 50}, {-30, 50}},
           Case{3.0f, {0, 0}, {8, 8}, {8, 8}},          // clamped to 1
           Case{-1.0f, {5, 5}, {80, 80}, {5, 5}},       // clamped to 0
           Case{0.5f, {7, 7}, {7.000001f, 7}, {7, 7}},  // within 1e-10 squared: no move
       }) {
    CameraRig rig;
    rig.follow->Smoothing = c.smoothing;
    rig.follow->GetObject().SetPosition(c.start);
    rig.target->SetPosition(c.target);
    rig.runtime.Advance(kFrame, kFrame);
    const engine::Vec2 at = rig.follow->GetObject().Position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4) << c.smoothing;
    EXPECT_NEAR(at.y, c.expected.y, 1e-4) << c.smoothing;
    // The tolerance above is too wide to notice half of a millionth, so this case compares exactly
    // to prove that the position was not touched.
    if (c.smoothing == 0.5f) {
      EXPECT_EQ(at.x, 7.0f);
    }
  }
}

TEST(CameraFollw, FollowsTheCharacterByItsTagWhenNoTargetWasSet) {
  engine::Runtime rt;
  engine::Object& player = rt.StartScene().CreateObject("Player");
  player.SetTag("Player");
  player.SetPosition({40, 20});
  auto* follow = rt.StartScene().CreateObject("Main Camera").AddComponent<CameraFollw>();
  // With the full fraction a single step lands on the target, so the position can be compared
  // exactly.
  follow->Smoothing = 1.0f;
  rt.Advance(kFrame, kFrame);
  EXPECT_EQ(follow->GetObject().Position().x, 40.0f);
  EXPECT_EQ(follow->GetObject().Position().y, 20.0f);
}

TEST(CameraFollw, WithoutTargetStaysAndShakeReturnsTheCameraToRest) {
  CameraRig rig;
  rig.follow->SetFollowObject(nullptr);
  rig.follow->GetObject().SetPosition({12, 34});
  rig.follow->Shake();
  // Well inside the shake; the half second added later, 0.65 in all, is enough for it to end.
  rig.runtime.Advance(0.15f, kFrame);
  // The shake moves the camera's local position, while the object that follows keeps its place at
  // (12, 34). Both are checked, because a shake that moved the follower would disturb the
  // following.
  engine::Object& cam = rig.follow->MainCamera()->GetObject();
  EXPECT_GT(cam.LocalPosition().Length(), 0.0f) << "shaking mid-way";
  rig.runtime.Advance(0.5f, kFrame);
  EXPECT_NEAR(cam.LocalPosition().x, 0.0f, 1e-4);
  EXPECT_NEAR(cam.LocalPosition().y, 0.0f, 1e-4);
  EXPECT_EQ(rig.follow->GetObject().Position().x, 12.0f);
  EXPECT_FLOAT_EQ(rig.follow->MainCamera()->OrthographicSize(), CameraFollw::kOrthographicSize);
}

// The darkness as drawn: a white floor, the ring for view radius 60 (inner 30).
TEST(CameraFollw, DarknessIsBrightInsideDarkOutsideAndGradedInTheSoftEdge) {
  // Must be set before the device is created. The last argument 0 keeps a driver already chosen in
  // the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::Resources::ResetInstance();
  engine::Resources::Instance().SetPictureMaker(&art::Picture);
  engine::SdlRenderDevice::Options o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  engine::SdlRenderDevice device(o);

  CameraRig rig;
  engine::Camera2D* camera = rig.follow->MainCamera();
  // Half the view height is 90, so 180 units fill 180 pixels.
  camera->SetOrthographicSize(90);  // one unit per pixel
  // With black ambient light and the second light at zero, the ring is the only light on the
  // floor, and the brightness read below comes from it alone.
  rig.follow->SetAmbient(engine::Color::Black());
  rig.follow->GetLight2D_02()->SetIntensity(0);
  rig.follow->SetZheZhaoSize(60);
  rig.follow->OpenCloseZheZhao(true);
  engine::Object& floor = rig.runtime.StartScene().CreateObject("Floor");
  auto* s = floor.AddComponent<engine::SpriteRenderer>();
  s->SetPath("UI/White");
  s->SetSize(engine::Vec2{400, 400});
  s->SetPivot(engine::Vec2{0.5f, 0.5f});
  s->SetSortingLayer(engine::sorting::kGround);
  rig.runtime.Advance(kFrame, kFrame);
  device.Render(rig.runtime);

  // Reads the top byte of the pixel, dx units to the right of the origin. The floor is white, so
  // one channel is enough to judge the light.
  auto red = [&](float dx) {
    const engine::Vec2 p = camera->WorldToScreen({dx, 0}, device.Width(), device.Height());
    return static_cast<int>(device.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)) >> 24);
  };
  EXPECT_GT(red(0), 230);
  EXPECT_GT(red(25), 230);
  // Halfway between the inner radius 30 and the outer 60, so the value must lie clearly between
  // bright and dark.
  const int edge = red(45);
  EXPECT_GT(edge, 30);
  EXPECT_LT(edge, 230);
  EXPECT_LT(red(75), 20);

  rig.follow->OpenCloseZheZhao(false);
  device.Render(rig.runtime);
  EXPECT_GT(red(75), 230) << "no darkness while the mask is off";
  // Drops the picture maker set above, so that later tests in the same process do not inherit it.
  engine::Resources::ResetInstance();
}

}  // namespace
