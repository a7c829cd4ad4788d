#pragma once

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

// A runtime with one canvas (1920x1080 reference, expanding) laid out for a window.
struct UiFixture : ::testing::Test {
  engine::Runtime rt;
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(rt);
  engine::ui::Canvas& canvas = engine::ui::widgets::MakeCanvas(rt.StartScene(), "Canvas", 0);
  engine::Object& root = canvas.GetObject();
  float winW = 1280, winH = 720;

  void LayoutFor(float w, float h) {
    winW = w, winH = h;
    ui.Layout(w, h);
  }
  void Relayout() { ui.Layout(winW, winH); }
  // Window pixels (y down) of a point of a laid-out rectangle given as fractions.
  engine::Vec2 At(engine::Object& o, float fx = 0.5f, float fy = 0.5f) {
    const engine::ui::Rect& r = engine::ui::RectOf(o).WorldRect();
    return {r.x + r.w * fx, winH - (r.y + r.h * fy)};
  }
  void Tap(engine::Vec2 p, int id = 0) {
    ui.PointerDown(id, p);
    ui.PointerUp(id, p);
  }
};
