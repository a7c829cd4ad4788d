/*
 * Checks how world positions reach the screen: first the blend between fixed steps, then the
 * camera's mapping between world and window. Runtime.Frame runs the fixed steps that are due, and
 * the time left over becomes Alpha, the share of the next step by which an Interpolated object is
 * drawn past its previous position.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Interpolation.h"

namespace {
// Moves 10 units to the right every fixed step.
struct Walker : engine::Behaviour {
  // The distance ignores the time passed in, so the position tells how many steps have run.
  void FixedUpdate(float) override {
    GetObject().SetPosition(GetObject().Position() + engine::Vec2{10, 0});
  }
};
}  // namespace

TEST(Interpolation, DrawsBetweenTheLastTwoStepsAndKeepsTeleportsAsTheyAre) {
  engine::Runtime rt;
  engine::Object& o = rt.StartScene().CreateObject("Walker");
  o.AddComponent<Walker>();
  auto* ip = o.AddComponent<engine::Interpolated>();
  rt.Frame(0.02f);  // one step: 0 -> 10
  // No step runs here; the 0.01 s left over is half of a 0.02 s step, so the drawn x is half way
  // from 0 to 10.
  rt.Frame(0.01f);  // half way to the next step
  auto& service = rt.Service<engine::Interpolation>();
  EXPECT_NEAR(service.Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(ip->RenderPosition(service.Alpha()).x, 5.0f, 1e-4);
  rt.Frame(0.01f);  // the next step: 10 -> 20, nothing left over
  EXPECT_NEAR(service.Alpha(), 0.0f, 1e-4);
  // The object itself is already at 20: drawing trails the simulation by up to one step.
  EXPECT_NEAR(ip->RenderPosition(service.Alpha()).x, 10.0f, 1e-4);
  // Any frame rate: four frames of 5 ms walk the drawn position evenly.
  float last = ip->RenderPosition(service.Alpha()).x;
  // Each frame is a quarter of a step, so x goes 12.5, 15, 17.5, 20. The fourth frame runs a step,
  // and the motion must not jump there.
  for (int i = 0; i < 4; ++i) {
    rt.Frame(0.005f);
    const float x = ip->RenderPosition(service.Alpha()).x;
    EXPECT_NEAR(x - last, 2.5f, 1e-3);
    last = x;
  }
  // A position set outside a fixed step is taken as it is, not blended with the old one.
  o.SetPosition({-100, 0});
  EXPECT_EQ(ip->RenderPosition(service.Alpha()).x, -100.0f);
}

TEST(Camera, MapsWorldToScreenAndBackAtAnyWindowSize) {
  engine::Runtime rt;
  engine::Object& o = rt.StartScene().CreateObject("Camera");
  o.SetPosition({100, 50});
  auto* cam = o.AddComponent<engine::Camera2D>();
  cam->SetOrthographicSize(90);
  for (auto [w, h] : {std::pair{1280, 720}, {720, 1280}, {333, 181}}) {
    const engine::Vec2 centre = cam->WorldToScreen({100, 50}, w, h);
    EXPECT_NEAR(centre.x, w / 2.0f, 1e-3);
    EXPECT_NEAR(centre.y, h / 2.0f, 1e-3);
    const engine::Vec2 up = cam->WorldToScreen({100, 140}, w, h);
    EXPECT_NEAR(up.y, 0.0f, 1e-3) << "half height above the centre is the top edge";
    const engine::Vec2 back = cam->ScreenToWorld(cam->WorldToScreen({13, -7}, w, h), w, h);
    EXPECT_NEAR(back.x, 13, 1e-3);
    EXPECT_NEAR(back.y, -7, 1e-3);
  }
  cam->SetPixelPerfect(true);
  EXPECT_FLOAT_EQ(cam->Zoom(720), 4.0f);
  EXPECT_FLOAT_EQ(cam->Zoom(700), 4.0f) << "3.89 rounds to whole texels";
}
