#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

/// One threshold slider of the settings panel: ID 0 the life potion (HeHongFloat), 1 the mana
/// potion (HeLanFloat), 10 feeding (ChiShiFloat). Kept between 10 % and 90 %, saved at once.
class SheZhi_HeYao : public engine::Behaviour {
 public:
  static constexpr float kMin = 0.1f;
  static constexpr float kMax = 0.9f;

  int32_t ID = 0;
  engine::Ref<engine::ui::Slider> HuaGan;
  engine::Ref<engine::ui::Text> WenBenText;

  void Start() override;
  /// The slider's value-changed handler: clamps, moves the slider, stores, relabels.
  void SetShuZhi(float f);

  /// "50%": the value times 100, rounded, and a percent sign.
  static std::string Label(float value);

 private:
  void ShowLabel();
};
