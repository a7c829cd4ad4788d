/*
 * Stops and restarts game time by comparing, each frame, what the game's state asks for with what
 * is in force. Wanted only reads the shell, the window and the settings; Apply alone stores the
 * reason and acts on a change. LateUpdate joins the two, and has to keep running at time scale 0,
 * since it is also what ends the pause. OnDestroy gives the saved time scale back if the object
 * goes while paused.
 */
#include "hud/ZanTingUI.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/GameUIManager.h"
#include "ui/LanguageUIText.h"
#include "hud/SheZhiUI.h"

namespace {
ZanTingUI* instance = nullptr;
constexpr int kBannerCanvasOrder = 95;  // over the panels and the loading veil, under prompts

// A panel that is itself active under a hidden parent does not count as shown, nor does a null
// one.
bool Shown(const engine::Object* o) {
  return o && o->ActiveInHierarchy();
}
}  // namespace

ZanTingUI* ZanTingUI::Instance() {
  return instance;
}

void ZanTingUI::Awake() {
  instance = this;
  namespace w = engine::ui::widgets;
  engine::ui::Canvas& canvas =
      w::MakeCanvas(GetScene(), "ZanTingCanvas", kBannerCanvasOrder, &GetObject());
  // A strip at the very top: the settings frame and the full panels leave it free.
  engine::ui::Image& strip = w::MakeFrame(canvas.GetObject(), "ZanTing", {360, 56},
                                          engine::ui::Skin::kPanelDark);
  strip.raycastTarget = false;
  engine::ui::RectOf(strip.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -4}, {360, 56});
  engine::ui::Text& label = w::MakeText(strip.GetObject(), "Text", "", 34, {340, 56});
  engine::ui::RectOf(label.GetObject()).Stretch();
  LanguageUIText::Bind(label, "Text_ZanTing");  // follows a language switch made while paused
  banner = engine::Ref<engine::Object>(&canvas.GetObject());
  canvas.GetObject().SetActive(false);
}

void ZanTingUI::OnDestroy() {
  // Cleared only if it still points here, so a newer object's registration survives the end of an
  // older one.
  if (instance == this) instance = nullptr;
  if (IsPaused()) GetRuntime().SetTimeScale(scaleBefore);
}

ZanTingUI::Reason ZanTingUI::Wanted() const {
  const GameUIManager* shell = GameUIManager::Instance();
  // Only a world in play stands still: the start screens and a map load go on.
  if (!shell || !shell->IsPlayerUIOpen() || shell->IsLoadingOpen()) return Reason::None;
  const engine::Input& input = engine::Input::Instance();
  if (input.WindowMinimised()) return Reason::Minimised;
  if (!input.WindowFocused()) return Reason::Focus;
  if (Shown(shell->SheZhiUI())) return Reason::SheZhi;
  const SheZhiUI* settings = SheZhiUI::Instance();
  // Without a settings object the panels do pause. The preference governs only them: the window
  // tests and the settings page above pause regardless.
  const bool withPanels = !settings || settings->Settings().zanTing;
  if (withPanels && (Shown(shell->BeiBaoUI()) || Shown(shell->ShuXingXinXiUI()) ||
                     Shown(shell->JiaoHuUI()))) {
    return Reason::Panel;
  }
  return Reason::None;
}

void ZanTingUI::LateUpdate(float) {
  Apply(Wanted());
}

void ZanTingUI::Apply(Reason r) {
  engine::Runtime& runtime = GetRuntime();
  // Must be read before reason is overwritten, as IsPaused is derived from it.
  const bool was = IsPaused();
  reason = r;
  if (IsPaused() && !was) {
    // Saved only on entering the pause. If the reason moves from Panel to Focus, the scale is
    // already 0, and saving it again would leave the world stopped after the pause ends.
    scaleBefore = runtime.TimeScale();
    runtime.SetTimeScale(0.0f);
  } else if (!IsPaused() && was) {
    runtime.SetTimeScale(scaleBefore);
  }
  if (engine::Object* b = banner.Get(); b && b->ActiveSelf() != IsPaused()) b->SetActive(IsPaused());
}
