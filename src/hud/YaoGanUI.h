#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Image;
}

/// The on-screen joystick: its base and knob over the HUD, where the input's stick is (fixed
/// in a corner or floating where the thumb comes down, on the side the settings chose), at the
/// size and opacity the device preferences give. It hides while a game pad is in use until
/// the screen is touched again.
class YaoGanUI : public engine::Behaviour {
 public:
  static constexpr const char* kDaXiaoKey = "YaoGanDaXiao_Key";    ///< size factor 0.6 .. 1.6
  static constexpr const char* kTouMingKey = "YaoGanTouMing_Key";  ///< opacity 0.2 .. 1
  /// The base's radius in HUD units at size factor 1.
  static constexpr float kRadius = 130.0f;

  engine::Ref<engine::ui::Image> DiImage;   ///< the base
  engine::Ref<engine::ui::Image> TouImage;  ///< the knob

  void Awake() override;
  /// The preferences are read again whenever the HUD shows (the settings may have changed).
  void OnEnable() override;
  void LateUpdate(float dt) override;
  void ReadPrefs();

  float Size() const { return size; }
  float Opacity() const { return opacity; }
  /// Whether the stick is drawn now (not while a pad is in use).
  bool IsShown() const { return shown; }

 private:
  void Place(engine::Vec2 centre, engine::Vec2 knob, float alpha);

  float size = 1.0f;
  float opacity = 0.7f;
  bool shown = true;
};
