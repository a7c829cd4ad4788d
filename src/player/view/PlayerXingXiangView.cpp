/*
 * Collects the character's layers once in Start and reposes them every frame in LateUpdate. Each
 * layer keeps its rest offset from the rig, and each pose is computed from that offset, not from
 * the last pose, so no drift builds up. The object's own sprite supplies yaw, flash and tint,
 * while the IsMoving callback drives the walk cycle.
 */
#include "player/view/PlayerXingXiangView.h"

#include <cmath>

#include "art/CharacterRig.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kPi = 3.14159265f;

// The eyes' object carries the eye blinker's name; the rig calls the layer by its field.
std::string_view RigNameOf(std::string_view objectName) {
  return objectName == "YanJing" ? std::string_view("YanJingWaiXiang") : objectName;
}

}  // namespace

void PlayerXingXiangView::Start() {
  engine::Object& root = GetObject();
  if (!root.GetComponent<engine::SortGroup>()) root.AddComponent<engine::SortGroup>();
  if (!root.FindChild("YingZi")) {
    engine::Object& shadow = root.GetScene().CreateObject("YingZi", &root);
    auto* s = shadow.AddComponent<engine::SpriteRenderer>();
    s->SetPath("PlayerSprite/YingZi");
    s->SetSortingLayer(engine::sorting::kDecal);
  }
  Place();
}

// Walks the rig in the outer loop, so the list ends up in rig order whatever the order of the
// children. Without a "PlayerGO" child it returns with placed still false, and LateUpdate then
// does nothing.
void PlayerXingXiangView::Place() {
  layers.clear();
  engine::Object* look = GetObject().FindChild("PlayerGO");
  if (!look) return;
  for (const art::RigLayer& rig : art::kCharacterRig) {
    for (engine::Object* child : look->Children()) {
      if (RigNameOf(child->Name()) != rig.name) continue;
      engine::Sprite* s = child->GetComponent<engine::Sprite>();
      if (!s) continue;
      s->SetSortingOrder(rig.order);
      child->SetLocalPosition(rig.offset);
      layers.push_back(
          {engine::Ref<engine::Sprite>(s), std::string(rig.name), rig.offset.x, rig.offset.y});
    }
  }
  placed = true;
}

void PlayerXingXiangView::LateUpdate(float dt) {
  if (!placed) return;
  const engine::Sprite* own = GetComponent<engine::Sprite>();
  const float yaw = own ? own->Yaw() : 0.0f;
  // A turn squeezes the stack through its middle, as each layer's picture turns.
  const float facing = std::cos(yaw * kPi / 180.0f);
  const bool moving = IsMoving && IsMoving();
  // Standing resets the clock, so each walk starts again from the same pose.
  walkTime = moving ? walkTime + dt : 0.0f;
  // A quarter cycle in (0.09 s), the phase is pi/2: the left foot is 1.5 up, the right one is
  // down, swing is 0 and bob is 0.8. At 0.27 s the feet have changed roles.
  const float phase = 2.0f * kPi * walkTime / kStepPeriod;
  const float stepL = moving ? std::max(0.0f, std::sin(phase)) * 1.5f : 0.0f;
  const float stepR = moving ? std::max(0.0f, -std::sin(phase)) * 1.5f : 0.0f;
  const float swing = moving ? std::cos(phase) : 0.0f;
  const float bob = moving ? std::fabs(std::sin(phase)) * 0.8f : 0.0f;
  // The creature base flashes and tints its own sprite (hit, frozen, poisoned); the stack
  // shows it on every layer.
  const float tinted = own ? own->GetMaterialFloat("_BeAttack") : 0.0f;
  const engine::Color tint = own ? own->GetMaterialColor("_Color") : engine::Color::White();
  for (Layer& l : layers) {
    engine::Sprite* s = l.sprite.Get();
    if (!s) continue;
    s->SetYaw(yaw);
    s->SetMaterialFloat("_BeAttack", tinted);
    // Below 0.5 the layer's own colour is left as it is.
    if (tinted >= 0.5f) s->SetMaterialColor("_Color", tint);
    float x = l.x, y = l.y;
    if (l.rigName == "Jiao_L") {
      x += swing, y += stepL;
    } else if (l.rigName == "Jiao_R") {
      x -= swing, y += stepR;
    } else if (l.rigName != "ZuoQi") {
      // Everything but the feet and "ZuoQi" bobs. Hands and their weapons swing against the foot
      // of the same side.
      y += bob;
      if (l.rigName == "Shou_L" || l.rigName == "WuQi_L") x -= swing;
      if (l.rigName == "Shou_R" || l.rigName == "WuQi_R") x += swing;
    }
    s->GetObject().SetLocalPosition({x * facing, y});
  }
}

std::vector<std::string> PlayerXingXiangView::LayerNames() const {
  std::vector<std::string> names;
  for (const Layer& l : layers) names.push_back(l.rigName);
  return names;
}
