/*
 * Reads the settings from the preferences, forcing them into range, writes them back, and hands
 * some of them to the engine. Store writes the fields as they stand, so code that changes one has
 * to keep it in range itself.
 */
#include "hud/SheZhiSettings.h"

#include <algorithm>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "world/CameraFollw.h"

SheZhiSettings SheZhiSettings::Load(const engine::Prefs& prefs) {
  using engine::ui::UiSystem;
  SheZhiSettings s;
  s.uiScale =
      std::clamp(prefs.GetFloat(kUiScaleKey, 1.0f), UiSystem::kMinUiScale, UiSystem::kMaxUiScale);
  s.yaoGanMoShi = prefs.GetInt(kYaoGanMoShiKey, 0) == 1 ? 1 : 0;
  s.yaoGanWeiZhi = prefs.GetInt(kYaoGanWeiZhiKey, 0) == 1 ? 1 : 0;
  s.quanPing = prefs.GetInt(kQuanPingKey, 0) == 1;
  s.zanTing = prefs.GetInt(kZanTingKey, 1) != 0;
  // A rate that is not offered falls back to the display's: 45 becomes 0, so Wire can find the
  // value in kZhenLvs.
  const int32_t zhenLv = prefs.GetInt(kZhenLvKey, 0);
  s.zhenLv = std::find(std::begin(kZhenLvs), std::end(kZhenLvs), zhenLv) != std::end(kZhenLvs)
                 ? zhenLv
                 : 0;
  s.jingTou = std::clamp(prefs.GetInt(kJingTouKey, 0), 0, CameraFollw::kJuLiCount - 1);
  return s;
}

void SheZhiSettings::Store(engine::Prefs& prefs) const {
  prefs.SetFloat(kUiScaleKey, uiScale);
  prefs.SetInt(kYaoGanMoShiKey, yaoGanMoShi);
  prefs.SetInt(kYaoGanWeiZhiKey, yaoGanWeiZhi);
  prefs.SetInt(kQuanPingKey, quanPing ? 1 : 0);
  prefs.SetInt(kZanTingKey, zanTing ? 1 : 0);
  prefs.SetInt(kZhenLvKey, zhenLv);
  prefs.SetInt(kJingTouKey, jingTou);
  prefs.Save();
}

void SheZhiSettings::Apply(engine::Runtime& runtime) const {
  engine::ui::UiSystem::Of(runtime).SetUiScale(uiScale);
  engine::Input::Instance().SetStickLayout(yaoGanWeiZhi == 1, yaoGanMoShi == 1);
  // Without a camera the distance is left out here and takes effect at the next Apply that finds
  // one.
  if (CameraFollw* camera = CameraFollw::Instance()) camera->SetJuLi(jingTou);
}
