#include "world/MiNiMapRanderTexture.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ScreenImage.h"
#include "world/CameraFollw.h"

void MiNiMapRanderTexture::Start() {
  if (!cam) MakeCamera();
  if (!rawImage && ownImage) MakeImage();
  if (engine::Camera2D* c = cam.Get()) {
    c->SetTargetTexture(kTexture, RT_X, RT_Y);
    c->SetDrawsLights(false);
    c->SetDrawsText(false);
  }
  if (engine::ScreenImage* image = rawImage.Get()) image->path = TexturePath();
}

void MiNiMapRanderTexture::MakeCamera() {
  // Riding on the camera controller, it follows the character without a follow of its own.
  CameraFollw* follow = CameraFollw::Instance();
  engine::Object* parent = follow ? &follow->GetObject() : &GetObject();
  engine::Object& o = parent->GetScene().CreateObject("MiNiMapCamera", parent);
  auto* c = o.AddComponent<engine::Camera2D>();
  c->SetOrthographicSize(ViewSize);
  c->SetDepth(-1);
  c->SetBackground(engine::Color::FromBytes(16, 14, 24));
  cam = engine::Ref<engine::Camera2D>(c);
}

void MiNiMapRanderTexture::MakeImage() {
  engine::Object& o = GetObject().GetScene().CreateObject("MiNiMapImage", &GetObject());
  auto* image = o.AddComponent<engine::ScreenImage>();
  image->anchor = {1.0f, 0.0f};
  image->pivot = {1.0f, 0.0f};
  image->offset = {-12.0f, 12.0f};
  image->size = {static_cast<float>(RT_X), static_cast<float>(RT_Y)};
  image->color = engine::Color(1, 1, 1, 0.9f);
  image->order = 10;
  rawImage = engine::Ref<engine::ScreenImage>(image);

  // The minimap camera rides on the character, so the character is always its middle.
  engine::Object& dot = GetObject().GetScene().CreateObject("MiNiMapPlayer", &o);
  auto* mark = dot.AddComponent<engine::ScreenImage>();
  mark->path = "MiniMap/Player";
  mark->anchor = image->anchor;
  mark->pivot = {0.5f, 0.5f};
  mark->offset = {image->offset.x - RT_X / 2.0f, image->offset.y + RT_Y / 2.0f};
  mark->size = {10.0f, 10.0f};
  mark->order = image->order + 1;
}
