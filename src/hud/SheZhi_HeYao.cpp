/*
 * Keeps one threshold slider, its percent label and the player's stored value in step: Start loads
 * the stored value into the slider, and SetShuZhi clamps, stores and shows a new one.
 */
#include "hud/SheZhi_HeYao.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"

namespace {
std::optional<float> Stored(int32_t id) {
  const PlayerManager& pm = PlayerManager::Instance();
  switch (id) {
    case 0:
      return pm.HeHongFloat();
    case 1:
      return pm.HeLanFloat();
    case 10:
      return pm.ChiShiFloat();
    default:
      return std::nullopt;
  }
}
}  // namespace

std::string SheZhi_HeYao::Label(float value) {
  return std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

void SheZhi_HeYao::Start() {
  engine::ui::Slider* slider = HuaGan.Get();
  if (!slider) return;
  slider->onValueChanged.AddListener([this](float f) { SetShuZhi(f); });
  if (const auto stored = Stored(ID)) slider->SetValue(*stored);
  ShowLabel();
}

void SheZhi_HeYao::SetShuZhi(float f) {
  engine::ui::Slider* slider = HuaGan.Get();
  if (!slider) return;
  // Set without notifying, since this runs as the slider's own change handler and would otherwise
  // be called again. A drag to 0.95 comes back as 0.9, and that is stored.
  slider->SetValue(std::clamp(f, kMin, kMax), /*notify=*/false);
  PlayerManager::Instance().SetHeYao(ID, slider->Value());
  ShowLabel();
}

void SheZhi_HeYao::ShowLabel() {
  if (engine::ui::Text* text = WenBenText.Get()) {
    if (const engine::ui::Slider* slider = HuaGan.Get()) text->SetText(Label(slider->Value()));
  }
}
