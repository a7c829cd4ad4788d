#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "hud/KeyBindings.h"
#include "hud/SheZhiSettings.h"

class SheZhi_HeYao;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Dropdown;
class Panel;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

/// The settings panel: music and sound volume, vibration, language, the three potion and
/// feeding thresholds, the community-group link, UI scale, the on-screen joystick, full
/// screen, and a controls page that rebinds keys and pad buttons. Every change takes effect
/// and is stored at once. It lives in the start scene on its own canvas, registers itself as
/// Instance and its panel with the UI shell (GameUIManager::OpenCloseSheZhi, Escape); the
/// "SheZhi" action (O, pad Start) opens and closes it too.
class SheZhiUI : public engine::Behaviour {
 public:
  static SheZhiUI* Instance();

  engine::Ref<engine::ui::Button> GuanBiButton;
  engine::Ref<engine::ui::Button> QunButton;
  /// Switches the window to full screen and back (installed by a run with a window).
  std::function<void(bool)> quanPingHandler;
  /// Paces the frames to the chosen rate (frames a second, 0 the display's); set by whoever
  /// draws them, called at start and on each choice.
  std::function<void(int)> zhenLvHandler;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void SetUI() {}
  void GuanBiUI();
  void JiaQun();
  void OpenClose(bool open);
  bool IsOpen() const;

  void SetUiScale(float scale);
  void SetQuanPing(bool on);
  /// Whether a full panel (bag, attribute sheet, NPC panel) pauses the world.
  void SetZanTing(bool on);
  /// The frame rate by its place in SheZhiSettings::kZhenLvs.
  void SetZhenLv(int option);
  /// The camera distance: 0 near, 1 middle, 2 far.
  void SetJingTou(int option);
  void SetYaoGanMoShi(int mode);
  void SetYaoGanWeiZhi(int side);
  /// 0 the general page, 1 the controls page.
  void ShowPage(int page);
  /// The next key (or pad button) pressed is bound to `action`.
  void WaitForKey(const std::string& action, bool pad);
  bool IsWaitingForKey() const { return waiting.has_value(); }
  void ResetKeys();

  KeyBindings& Bindings() { return *bindings; }
  const SheZhiSettings& Settings() const { return settings; }

  /// The widgets, for the build and for tests that press them.
  struct View {
    engine::Ref<engine::ui::Panel> panel;
    std::array<engine::Ref<engine::Object>, 2> pages;
    engine::Ref<engine::ui::Slider> bgm, se, uiScale;
    engine::Ref<engine::ui::Text> uiScaleText;
    engine::Ref<engine::ui::Toggle> zhenDong, quanPing, zanTing;
    engine::Ref<engine::ui::Dropdown> language, moShi, weiZhi, zhenLv, jingTou;
    std::array<engine::Ref<SheZhi_HeYao>, 3> heYao;
    struct KeyRow {
      std::string action;
      engine::Ref<engine::ui::Button> key, pad;
    };
    std::vector<KeyRow> keyRows;
    engine::Ref<engine::ui::Button> reset;
  };
  const View& Widgets() const { return view; }

 private:
  friend struct SheZhiBuild;
  void Wire();
  /// What opening fills in: the first page, no key awaited.
  void Opened();
  void ShowBindings();
  void CaptureKey();

  View view;
  SheZhiSettings settings;
  std::unique_ptr<KeyBindings> bindings;
  struct Waiting {
    std::string action;
    bool pad = false;
    uint64_t sinceFrame = 0;
  };
  std::optional<Waiting> waiting;
};
