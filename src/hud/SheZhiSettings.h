#pragma once

#include <cstdint>

namespace engine {
class Prefs;
class Runtime;
}  // namespace engine

/// What the settings panel keeps in the device preferences besides the volumes and the
/// language: the UI scale, the on-screen joystick, full screen, whether a full panel pauses the
/// world and the frame rate. Values read back are
/// clamped, so a hand-edited file cannot make the UI unusable.
struct SheZhiSettings {
  static constexpr const char* kUiScaleKey = "UIScale_Key";
  static constexpr const char* kYaoGanMoShiKey = "YaoGanMoShi_Key";    ///< 0 floating, 1 fixed
  static constexpr const char* kYaoGanWeiZhiKey = "YaoGanWeiZhi_Key";  ///< 0 left, 1 right
  static constexpr const char* kQuanPingKey = "QuanPing_Key";          ///< 1 full screen
  static constexpr const char* kZanTingKey = "ZanTing_Key";  ///< 1 a full panel pauses the world
  static constexpr const char* kZhenLvKey = "ZhenLv_Key";  ///< frames a second, 0 the display's
  static constexpr const char* kJingTouKey = "JingTou_Key";  ///< camera distance, 0 near .. 2 far
  /// The frame rates offered, in the order of the dropdown: the display's, 60, 30.
  static constexpr int kZhenLvs[] = {0, 60, 30};

  float uiScale = 1.0f;
  int32_t yaoGanMoShi = 0;
  int32_t yaoGanWeiZhi = 0;
  bool quanPing = false;
  bool zanTing = true;
  int32_t zhenLv = 0;
  int32_t jingTou = 0;

  static SheZhiSettings Load(const engine::Prefs& prefs);
  /// Writes them all and saves the file.
  void Store(engine::Prefs& prefs) const;
  /// The UI scale, the joystick and the camera distance take effect (full screen is the
  /// window's, see SheZhiUI).
  void Apply(engine::Runtime& runtime) const;
};
