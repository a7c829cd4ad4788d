/*
 * Draws the joystick from the state the input system holds; it reads no touches itself. Awake
 * makes the two images, OnEnable loads size and opacity, and LateUpdate then positions both images
 * each frame through Place. Data also flows back: LateUpdate tells the input how far the stick
 * reaches in window pixels, so the preferred size changes the control as well as its picture.
 */
#include "hud/YaoGanUI.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

namespace {

// Both anchors sit at the parent's bottom left and the pivot at the image's centre, so an anchored
// position is the centre counted from that corner, as toUnits yields it.
engine::ui::Image& Part(engine::Object& root, const char* name, const char* path) {
  engine::ui::Image& img = w::MakeImage(root, name, path, {100, 100});
  img.raycastTarget = false;
  engine::ui::RectTransform& rt = RectOf(img.GetObject());
  rt.SetAnchors({0, 0}, {0, 0});
  rt.pivot = {0.5f, 0.5f};
  return img;
}

}  // namespace

void YaoGanUI::Awake() {
  engine::Object& root = GetObject();
  RectOf(root).Stretch();
  DiImage = engine::Ref<engine::ui::Image>(&Part(root, "DiImage", "UI/Joystick_Base"));
  TouImage = engine::Ref<engine::ui::Image>(&Part(root, "TouImage", "UI/Joystick_Knob"));
}

void YaoGanUI::OnEnable() {
  ReadPrefs();
}

void YaoGanUI::ReadPrefs() {
  const engine::Prefs& prefs = engine::Prefs::Instance();
  // Stored values are clamped on reading, so an out-of-range preference cannot make the stick
  // vanish: a stored size of 3 becomes 1.6, an opacity of 0 becomes 0.2.
  size = std::clamp(prefs.GetFloat(kDaXiaoKey, 1.0f), 0.6f, 1.6f);
  opacity = std::clamp(prefs.GetFloat(kTouMingKey, 0.7f), 0.2f, 1.0f);
}

void YaoGanUI::Place(engine::Vec2 centre, engine::Vec2 knob, float alpha) {
  const float r = kRadius * size;
  if (engine::ui::Image* base = DiImage.Get()) {
    RectOf(base->GetObject()).SetAnchoredPosition(centre);
    RectOf(base->GetObject()).SetSize({r * 2.0f, r * 2.0f});
    base->color = engine::Color::White().WithAlpha(alpha);
  }
  if (engine::ui::Image* top = TouImage.Get()) {
    RectOf(top->GetObject()).SetAnchoredPosition(knob);
    // The knob's width is 45% of the base's: at size 1 the base is 260 units wide and the knob
    // 117.
    RectOf(top->GetObject()).SetSize({r * 0.9f, r * 0.9f});
    // The knob is drawn stronger than the base, capped at opaque: 0.7 gives 0.91, while 0.8 would
    // give 1.04 and stays at 1.
    top->color = engine::Color::White().WithAlpha(std::min(1.0f, alpha * 1.3f));
  }
}

void YaoGanUI::LateUpdate(float) {
  engine::Input& input = engine::Input::Instance();
  shown = input.LastDevice() != engine::Input::Device::Pad;
  for (auto* img : {DiImage.Get(), TouImage.Get()}) {
    if (img) img->GetObject().SetActive(shown);
  }
  const auto* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
  if (!canvas) return;
  const engine::ui::CanvasMetrics& m = canvas->Metrics();
  const float h = engine::ui::UiSystem::Of(GetRuntime()).WindowSize().y;
  // The scale divides in toUnits, so zero or less must leave before any conversion.
  if (m.scale <= 0.0f) return;
  // Window pixels (y down) to HUD units from the bottom left, and back.
  auto toUnits = [&](engine::Vec2 p) {
    // With scale 0.5, no area offset and a window 1080 high, pixel (200, 900) becomes (400, 360).
    return engine::Vec2{(p.x - m.area.x) / m.scale, (h - p.y - m.area.y) / m.scale};
  };
  // This comes before the return for a hidden stick, so the input has the current radius even
  // while a pad is in use. At size 1 and scale 0.5 it is 52 pixels.
  input.SetStickRadius(kRadius * size * 0.8f * m.scale);
  if (!shown) return;
  // At rest: a fixed stick where it stays, a floating one faintly where a thumb would start it.
  const bool fixed = input.StickFixed();
  const float r = kRadius * size;
  const float width = RectOf(GetObject()).Size().x;
  const engine::Vec2 rest = fixed ? toUnits(input.FixedStickCentre())
                                  : engine::Vec2{input.StickOnRight() ? width - 70.0f - r : 70.0f + r,
                                                 110.0f + r};
  const engine::Input::Stick& stick = input.JoystickState();
  if (stick.active) {
    Place(toUnits(stick.origin), toUnits(stick.knob), opacity);
  } else {
    // At rest a floating stick shows faintly where it starts for a thumb that does not move.
    Place(rest, rest, fixed ? opacity : opacity * 0.45f);
  }
}
