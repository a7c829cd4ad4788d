/*
 * Each frame this eases the controller object toward its target, and the camera and both lights
 * travel along as its children. Awake builds those children, and the other methods reach them
 * through refs that may be empty, so a call made too early changes stored state only. View radius
 * and camera distance are stored separately and meet in ApplyLight, which has to run after either
 * one changes. The map size is kept as well, so that a camera added later can be given the same
 * bounds.
 */
#include "world/CameraFollw.h"

#include <algorithm>

#include "creatures/CreatureTemplates.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Interpolation.h"
#include "engine/render/Light2D.h"

namespace {
// Set by Awake and cleared by OnDestroy, so it is null while no controller lives.
CameraFollw* instance = nullptr;

// The second light: a faint wide halo, so the edge of the ring fades into dusk rather than
// into black.
constexpr float kHaloRadius = 100.0f;
constexpr float kHaloIntensity = 0.3f;
// Until the character tells its view radius.
constexpr float kStartRadius = 100.0f;

// Gives nullptr both for an empty ref and for an object without the component, so callers need one
// check only.
template <typename T>
T* ComponentOf(const engine::Ref<engine::Object>& o) {
  engine::Object* p = o.Get();
  return p ? p->GetComponent<T>() : nullptr;
}
}  // namespace

CameraFollw* CameraFollw::Instance() {
  return instance;
}

void CameraFollw::Awake() {
  instance = this;
  IPlayerCamera::Install(this);
  engine::Object& self = GetObject();
  engine::Scene& scene = self.GetScene();

  engine::Object& cam = scene.CreateObject("Main Camera", &self);
  cam.SetLocalPosition({0, 0});
  auto* camera = cam.AddComponent<engine::Camera2D>();
  camera->SetOrthographicSize(kOrthographicSize);
  camera->SetPixelPerfect(true);
  camera->SetDepth(0);
  // Minimap markers are for the minimap camera only.
  camera->SetCullingMask(~(1u << GetCreatureLayers().miniMap));
  mainCamera = engine::Ref<engine::Object>(&cam);

  engine::Object& ring = scene.CreateObject("Light2D", &self);
  auto* light = ring.AddComponent<engine::Light2D>();
  light->SetRadii(kStartRadius - kSoftEdge, kStartRadius);
  light->SetColor(engine::Color::FromBytes(255, 244, 214));
  zheZhaoSize = kStartRadius;
  light2D = engine::Ref<engine::Object>(&ring);

  engine::Object& halo = scene.CreateObject("Light2D_02", &self);
  auto* second = halo.AddComponent<engine::Light2D>();
  second->SetRadii(0.0f, kHaloRadius);
  second->SetIntensity(kHaloIntensity);
  light2D_02 = engine::Ref<engine::Object>(&halo);

  // Brings the new lights in line with the stored flag. The flag starts false, so both stay off
  // until the mask is opened.
  OpenCloseZheZhao(zheZhaoOpen);
}

void CameraFollw::Start() {
  if (!Target) Target = engine::Ref<engine::Object>(GetRuntime().FindWithTag("Player"));
}

void CameraFollw::OnDestroy() {
  // The shake's completion callback captures this, so the tween must not outlive the controller.
  shakeTween.Kill();
  // A newer controller may have registered itself since; its entry has to stay.
  if (instance == this) instance = nullptr;
  IPlayerCamera::Uninstall(this);
}

// Needs a live target, which LateUpdate checks first. The smoothed position takes both the
// component on the target and the interpolation service; if either is absent, the plain position
// is used.
engine::Vec2 CameraFollw::FollowPoint() const {
  engine::Object* target = Target.Get();
  if (auto* smooth = target->GetComponent<engine::Interpolated>()) {
    if (auto* steps = GetRuntime().FindService<engine::Interpolation>()) {
      return smooth->RenderPosition(steps->Alpha());
    }
  }
  return target->Position();
}

// Covers a fixed share of the remaining distance per call and ignores the elapsed time. At 0.15, a
// gap of 10 units shrinks by 1.5 to 8.5, then by 1.275.
void CameraFollw::LateUpdate(float) {
  if (!Target) return;
  const engine::Vec2 to = FollowPoint();
  engine::Object& self = GetObject();
  const engine::Vec2 from = self.Position();
  const engine::Vec2 d = to - from;
  // The limit is on the squared length, so gaps under 0.00001 units count as arrived and the
  // position is not written again.
  if (d.SqrLength() < 1e-10f) return;
  const float s = std::clamp(Smoothing, 0.0f, 1.0f);
  self.SetPosition({from.x + d.x * s, from.y + d.y * s});
}

void CameraFollw::OpenCloseZheZhao(bool b) {
  zheZhaoOpen = b;
  if (auto* l = GetLight2D()) l->SetOn(b);
  if (auto* l = GetLight2D_02()) l->SetOn(b);
}

// Keeps the radius unscaled; ApplyLight multiplies by the distance factor, so changing the
// distance later does not compound it.
void CameraFollw::SetZheZhaoSize(float fanWei) {
  if (fanWei == zheZhaoSize) return;
  zheZhaoSize = fanWei;
  ApplyLight();
}

void CameraFollw::ApplyLight() {
  // The ring covers the same share of the picture at every camera distance.
  const float r = zheZhaoSize * JuLiScale();
  // Only the outer radius scales, the soft edge stays 30 wide: radius 100 at factor 1.25 gives 95
  // and 125. At 30 or less the inner radius is 0 rather than negative.
  if (auto* l = GetLight2D()) l->SetRadii(r > kSoftEdge ? r - kSoftEdge : 0.0f, r);
}

void CameraFollw::SetJuLi(int value) {
  // The clamp keeps juLi a valid index into kJuLiScales, which JuLiScale reads without a check.
  juLi = std::clamp(value, 0, kJuLiCount - 1);
  if (auto* camera = MainCamera()) camera->SetOrthographicSize(kOrthographicSize * JuLiScale());
  ApplyLight();
}

void CameraFollw::SetAmbient(engine::Color c) {
  if (auto* camera = MainCamera()) camera->SetAmbient(c);
}

void CameraFollw::SetMapBounds(engine::Vec2 size) {
  // Stored before the loop because KeepInMap reads it.
  mapSize = size;
  for (engine::Camera2D* c : GetObject().GetComponentsInChildren<engine::Camera2D>(true)) {
    KeepInMap(*c);
    c->RequestRefresh();  // a new map: no picture of the last one may stay up
  }
}

void CameraFollw::ClearMapBounds() {
  mapSize.reset();
  for (engine::Camera2D* c : GetObject().GetComponentsInChildren<engine::Camera2D>(true)) {
    c->ClearBounds();
  }
}

void CameraFollw::KeepInMap(engine::Camera2D& camera) const {
  if (mapSize) {
    camera.SetBounds({0, 0}, *mapSize);
  } else {
    camera.ClearBounds();
  }
}

void CameraFollw::Shake() {
  engine::Object* cam = mainCamera.Get();
  if (!cam) return;
  // A running shake, or the move back to rest, is stopped and the camera put at its rest position
  // first. Otherwise the new shake would start from a displaced point.
  shakeTween.Kill();
  cam->SetLocalPosition({0, 0});
  shakeTween = GetRuntime()
                   .GetTweens()
                   .ShakeLocal(*cam, 0.3f, {3.0f, 3.0f}, 10, 90.0f, true)
                   .OnComplete([this] { CameraFuYuan(); });
}

void CameraFollw::CameraFuYuan() {
  engine::Object* cam = mainCamera.Get();
  if (!cam) return;
  // Reuses the shake's handle, so a new Shake or OnDestroy also stops this return move.
  shakeTween = GetRuntime().GetTweens().MoveLocal(*cam, {0, 0}, 0.1f);
}

engine::Camera2D* CameraFollw::MainCamera() const {
  return ComponentOf<engine::Camera2D>(mainCamera);
}

engine::Light2D* CameraFollw::GetLight2D() const {
  return ComponentOf<engine::Light2D>(light2D);
}

engine::Light2D* CameraFollw::GetLight2D_02() const {
  return ComponentOf<engine::Light2D>(light2D_02);
}
