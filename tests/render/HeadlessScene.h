#pragma once

#include <cstdlib>
#include <memory>

#include "art/GameArt.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"

// A runtime drawn by the software renderer into memory, with a camera at the origin that
// shows one world unit per pixel (a 320x180 view, orthographic half height 90).
struct HeadlessScene {
  engine::Runtime runtime;
  std::unique_ptr<engine::SdlRenderDevice> device;
  engine::Camera2D* camera = nullptr;

  HeadlessScene() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    engine::Resources::ResetInstance();
    engine::Resources::Instance().SetPictureMaker(&art::Picture);
    engine::Input::ResetInstance();
    engine::SdlRenderDevice::Options o;
    o.headless = true;
    o.width = 320;
    o.height = 180;
    device = std::make_unique<engine::SdlRenderDevice>(o);
    camera = runtime.StartScene().CreateObject("Camera").AddComponent<engine::Camera2D>();
    camera->SetBackground(engine::Color::Black());
  }
  ~HeadlessScene() {
    engine::Resources::ResetInstance();
    engine::Input::ResetInstance();
  }

  /// A solid square of `size` units centred at `at`.
  engine::SpriteRenderer* Square(engine::Vec2 at, float size, engine::Color c,
                                 int layer = engine::sorting::kWorld) {
    engine::Object& o = runtime.StartScene().CreateObject("Square");
    o.SetPosition(at);
    auto* s = o.AddComponent<engine::SpriteRenderer>();
    s->SetPath("UI/White");
    s->SetSize(engine::Vec2{size, size});
    s->SetPivot(engine::Vec2{0.5f, 0.5f});
    s->SetColor(c);
    s->SetSortingLayer(layer);
    return s;
  }

  void Draw() { device->Render(runtime); }
  /// The pixel of world point (x, y).
  uint32_t At(float x, float y) {
    const engine::Vec2 p = camera->WorldToScreen({x, y}, device->Width(), device->Height());
    return device->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

inline int R(uint32_t c) {
  return static_cast<int>(c >> 24);
}
inline int G(uint32_t c) {
  return static_cast<int>((c >> 16) & 255);
}
inline int B(uint32_t c) {
  return static_cast<int>((c >> 8) & 255);
}
