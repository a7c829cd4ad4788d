/*
 * Draws the scene through a second camera into a texture, shows that on a screen image and moves a
 * mark over it to where the followed character stands. Start makes the camera and, if ownImage is
 * set, the image when none is assigned, then links the two through the texture; LateUpdate keeps
 * the camera's size and the mark current.
 */
#include "world/MiNiMapRanderTexture.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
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
    c->SetRefreshInterval(RefreshSeconds);
  }
  if (engine::ScreenImage* image = rawImage.Get()) image->path = TexturePath();
}

void MiNiMapRanderTexture::OnEnable() {
  if (engine::Camera2D* c = cam.Get()) c->SetEnabled(true);
}

// The camera may hang on the CameraFollw object instead of this one, so it has to be switched off
// explicitly.
void MiNiMapRanderTexture::OnDisable() {
  if (engine::Camera2D* c = cam.Get()) c->SetEnabled(false);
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
  if (follow) follow->KeepInMap(*c);
  cam = engine::Ref<engine::Camera2D>(c);
}

// The result is a fraction of the picture with 0 at its centre, 0.5 at the right or top edge and y
// upward. With d.x = 50, a zoom of 0.5 and RT_X = 200 it is 0.125.
engine::Vec2 MiNiMapRanderTexture::MarkOffset() const {
  const engine::Camera2D* c = cam.Get();
  if (!c || RT_X <= 0 || RT_Y <= 0) return {0, 0};
  const CameraFollw* follow = CameraFollw::Instance();
  const engine::Object* character = follow ? follow->Target.Get() : nullptr;
  const engine::Vec2 at = character ? character->Position() : c->Center();
  // The picture is renewed only every RefreshSeconds, so the distance is taken from the picture's
  // centre, not the camera's current one.
  const engine::Vec2 d = at - c->PictureCenter(GetRuntime().UnscaledTime(), RT_X, RT_Y);
  const float z = c->Zoom(RT_Y);
  return {d.x * z / static_cast<float>(RT_X), d.y * z / static_cast<float>(RT_Y)};
}

void MiNiMapRanderTexture::LateUpdate(float) {
  // The minimap shows more of the map as the camera stands further back.
  const CameraFollw* follow = CameraFollw::Instance();
  if (engine::Camera2D* c = cam.Get()) {
    const float size = ViewSize * (follow ? follow->JuLiScale() : 1.0f);
    if (c->OrthographicSize() != size) c->SetOrthographicSize(size);
  }
  engine::ScreenImage* dot = mark.Get();
  const engine::ScreenImage* image = rawImage.Get();
  if (!dot || !image) return;
  const engine::Vec2 f = MarkOffset();
  // The image's offset is its upper-right corner, given the pivot from MakeImage, and screen y
  // runs downward, hence the minus before f.y. For offset (-12, 12), size 200 by 200 and f =
  // (0.125, 0.25), the mark goes to (-87, 62).
  dot->offset = {image->offset.x - image->size.x * (0.5f - f.x),
                 image->offset.y + image->size.y * (0.5f - f.y)};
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

  engine::Object& dot = GetObject().GetScene().CreateObject("MiNiMapPlayer", &o);
  auto* m = dot.AddComponent<engine::ScreenImage>();
  m->path = "MiniMap/Player";
  // The mark shares the image's anchor, so LateUpdate can compute its offset directly from the
  // image's.
  m->anchor = image->anchor;
  m->pivot = {0.5f, 0.5f};
  m->offset = {image->offset.x - RT_X / 2.0f, image->offset.y + RT_Y / 2.0f};
  m->size = {10.0f, 10.0f};
  m->order = image->order + 1;
  mark = engine::Ref<engine::ScreenImage>(m);
}
