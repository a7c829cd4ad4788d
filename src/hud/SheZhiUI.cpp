/*
 * Drives the settings panel. Awake loads the settings and key bindings and builds the widgets;
 * Start wires them to the methods here, applies what was loaded and registers the panel with the
 * GameUIManager, which calls Opened when it shows the panel. A changed setting goes through its
 * setter, which updates the field, stores the whole set and, where something has to react at once,
 * passes it on. Rebinding spans several frames: WaitForKey sets waiting, and Update then polls
 * CaptureKey until a press arrives.
 */
#include "hud/SheZhiUI.h"

#include <algorithm>
#include <iterator>

#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "hud/SheZhiBuild.h"
#include "sound/MusicManager.h"
#include "ui/GameUIManager.h"
#include "world/CameraFollw.h"

namespace {
SheZhiUI* instance = nullptr;
}

SheZhiUI* SheZhiUI::Instance() {
  return instance;
}

void SheZhiUI::Awake() {
  instance = this;
  settings = SheZhiSettings::Load(engine::Prefs::Instance());
  bindings = std::make_unique<KeyBindings>(engine::Prefs::Instance());
  SheZhiBuild::Build(*this);
}

void SheZhiUI::OnDestroy() {
  // A later instance may have taken the place by now, and the end of the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void SheZhiUI::Start() {
  Wire();
  settings.Apply(GetRuntime());
  bindings->Apply(engine::Input::Instance());
  // Full screen is passed on only when it is on, the frame rate even when it is 0. A handler set
  // after Start misses this first call.
  if (settings.quanPing && quanPingHandler) quanPingHandler(true);
  if (zhenLvHandler) zhenLvHandler(settings.zhenLv);
  ShowBindings();
  if (engine::ui::Panel* p = view.panel.Get()) {
    p->GetObject().SetActive(false);
    if (GameUIManager* shell = GameUIManager::Instance()) {
      shell->SetSheZhiUI(p->GetObject(), [this] { Opened(); });
    }
  }
}

void SheZhiUI::Opened() {
  waiting.reset();
  // The start screens' list may have changed it since.
  if (engine::ui::Dropdown* d = view.language.Get())
    d->SetValue(LanguageDataManager::Instance().CurrentLanguage(), false);
  ShowPage(0);
  SetUI();
}

// Values go in before the listeners are added, so showing the saved state does not count as a
// change and store it again. It must run only once, since a second run would add each listener
// twice.
void SheZhiUI::Wire() {
  using namespace engine::ui;
  if (Button* b = GuanBiButton.Get()) b->onClick.AddListener([this] { GuanBiUI(); });
  if (Button* b = QunButton.Get()) b->onClick.AddListener([this] { JiaQun(); });
  MusicManager* music = MusicManager::Instance();
  if (Slider* s = view.bgm.Get()) {
    if (music) s->SetValue(music->BGMVolume(), false);
    s->onValueChanged.AddListener([](float v) {
      // Looked up at each change instead of captured from above, so the listener does not hold on
      // to a manager that has gone.
      if (MusicManager* m = MusicManager::Instance()) m->ChangeBgmVolume(v);
    });
  }
  if (Slider* s = view.se.Get()) {
    if (music) s->SetValue(music->SEVolume(), false);
    s->onValueChanged.AddListener([](float v) {
      if (MusicManager* m = MusicManager::Instance()) m->ChangeSeVolume(v);
    });
  }
  if (Toggle* t = view.zhenDong.Get()) {
    if (music) t->SetIsOn(music->IsZhenDong() == 1, false);
    // The toggle's state is not passed on; MusicManager settles the new one itself. That is why
    // the toggle is first set from IsZhenDong.
    t->onValueChanged.AddListener([](bool) {
      if (MusicManager* m = MusicManager::Instance()) m->ChangeZhenDongVolume();
    });
  }
  if (Dropdown* d = view.language.Get()) {
    d->SetValue(LanguageDataManager::Instance().CurrentLanguage(), false);
    d->onValueChanged.AddListener(
        [](int language) { LanguageDataManager::Instance().SetCurrentLanguageValue(language); });
  }
  if (Slider* s = view.uiScale.Get()) {
    s->SetValue(settings.uiScale, false);
    s->onValueChanged.AddListener([this](float v) { SetUiScale(v); });
  }
  if (engine::ui::Text* t = view.uiScaleText.Get())
    t->SetText(SheZhiBuild::ScaleLabel(settings.uiScale));
  if (Toggle* t = view.quanPing.Get()) {
    t->SetIsOn(settings.quanPing, false);
    t->onValueChanged.AddListener([this](bool on) { SetQuanPing(on); });
  }
  if (Toggle* t = view.zanTing.Get()) {
    t->SetIsOn(settings.zanTing, false);
    t->onValueChanged.AddListener([this](bool on) { SetZanTing(on); });
  }
  if (Dropdown* d = view.zhenLv.Get()) {
    const auto& rates = SheZhiSettings::kZhenLvs;
    // Turns the rate into its position: 30 is found at index 2. A rate not in the list would give
    // 3, past the last option, but Load and SetZhenLv let only listed rates through.
    d->SetValue(static_cast<int>(std::find(std::begin(rates), std::end(rates), settings.zhenLv) -
                                 std::begin(rates)),
                false);
    d->onValueChanged.AddListener([this](int option) { SetZhenLv(option); });
  }
  if (Dropdown* d = view.jingTou.Get()) {
    d->SetValue(settings.jingTou, false);
    d->onValueChanged.AddListener([this](int option) { SetJingTou(option); });
  }
  if (Dropdown* d = view.moShi.Get()) {
    d->SetValue(settings.yaoGanMoShi, false);
    d->onValueChanged.AddListener([this](int v) { SetYaoGanMoShi(v); });
  }
  if (Dropdown* d = view.weiZhi.Get()) {
    d->SetValue(settings.yaoGanWeiZhi, false);
    d->onValueChanged.AddListener([this](int v) { SetYaoGanWeiZhi(v); });
  }
  if (Button* b = view.reset.Get()) b->onClick.AddListener([this] { ResetKeys(); });
  for (const View::KeyRow& row : view.keyRows) {
    // Copied so that the listeners own the name and do not depend on the row staying where it is
    // in the vector.
    const std::string action = row.action;
    if (Button* b = row.key.Get())
      b->onClick.AddListener([this, action] { WaitForKey(action, false); });
    if (Button* b = row.pad.Get())
      b->onClick.AddListener([this, action] { WaitForKey(action, true); });
  }
}

void SheZhiUI::Update(float) {
  engine::Input& input = engine::Input::Instance();
  if (waiting && !IsOpen()) waiting.reset();  // closed while waiting: nothing is bound
  if (waiting) {
    CaptureKey();
    // The press being captured may be the key of the SheZhi action itself; returning here keeps it
    // from closing the panel in the same frame.
    return;
  }
  if (input.ActionPressed("SheZhi")) OpenClose(!IsOpen());
}

bool SheZhiUI::IsOpen() const {
  const engine::ui::Panel* p = view.panel.Get();
  return p && p->GetObject().ActiveSelf();
}

void SheZhiUI::OpenClose(bool open) {
  if (GameUIManager* shell = GameUIManager::Instance()) {
    shell->OpenCloseSheZhi(open);  // the shell shows the panel and calls Opened
    return;
  }
  engine::ui::Panel* p = view.panel.Get();
  if (!p) return;
  p->GetObject().SetActive(open);
  if (open) Opened();
}

void SheZhiUI::GuanBiUI() {
  OpenClose(false);
}

void SheZhiUI::JiaQun() {
  if (GameUIManager* shell = GameUIManager::Instance()) shell->JiaRuQQQun();
}

void SheZhiUI::SetUiScale(float scale) {
  // The label below shows the clamped value, the one in use. Apply also sends the joystick layout
  // and camera distance again, unchanged.
  settings.uiScale =
      std::clamp(scale, engine::ui::UiSystem::kMinUiScale, engine::ui::UiSystem::kMaxUiScale);
  settings.Store(engine::Prefs::Instance());
  settings.Apply(GetRuntime());
  if (engine::ui::Text* t = view.uiScaleText.Get())
    t->SetText(SheZhiBuild::ScaleLabel(settings.uiScale));
}

void SheZhiUI::SetQuanPing(bool on) {
  settings.quanPing = on;
  settings.Store(engine::Prefs::Instance());
  if (quanPingHandler) quanPingHandler(on);
}

// Only kept and stored: neither Apply nor a handler carries this one.
void SheZhiUI::SetZanTing(bool on) {
  settings.zanTing = on;
  settings.Store(engine::Prefs::Instance());
}

void SheZhiUI::SetZhenLv(int option) {
  const auto& rates = SheZhiSettings::kZhenLvs;
  // Position to rate: 1 gives 60, 2 gives 30, and a position outside the array gives 0, the
  // display's rate.
  settings.zhenLv = option >= 0 && option < static_cast<int>(std::size(rates)) ? rates[option] : 0;
  settings.Store(engine::Prefs::Instance());
  if (zhenLvHandler) zhenLvHandler(settings.zhenLv);
}

void SheZhiUI::SetJingTou(int option) {
  settings.jingTou = std::clamp(option, 0, CameraFollw::kJuLiCount - 1);
  settings.Store(engine::Prefs::Instance());
  settings.Apply(GetRuntime());
}

void SheZhiUI::SetYaoGanMoShi(int mode) {
  settings.yaoGanMoShi = mode == 1 ? 1 : 0;
  settings.Store(engine::Prefs::Instance());
  settings.Apply(GetRuntime());
}

void SheZhiUI::SetYaoGanWeiZhi(int side) {
  settings.yaoGanWeiZhi = side == 1 ? 1 : 0;
  settings.Store(engine::Prefs::Instance());
  settings.Apply(GetRuntime());
}

void SheZhiUI::ShowPage(int page) {
  for (int i = 0; i < 2; ++i) {
    if (engine::Object* o = view.pages[static_cast<size_t>(i)].Get()) o->SetActive(i == page);
  }
}

void SheZhiUI::WaitForKey(const std::string& action, bool pad) {
  // Clicking another row while one is waiting simply replaces the wait. The frame number lets
  // CaptureKey skip the click itself: with a click in frame 100, presses count from frame 101.
  waiting = Waiting{action, pad, GetRuntime().FrameCount()};
  if (engine::ui::Panel* p = view.panel.Get()) p->closeOnEscape = false;  // Escape may be the key
  ShowBindings();
}

void SheZhiUI::CaptureKey() {
  // Not the press that clicked the row's button (Enter on a focused button).
  if (GetRuntime().FrameCount() <= waiting->sinceFrame) return;
  engine::Input& input = engine::Input::Instance();
  // Only the chosen device is looked at, so a key press does not end a wait for a pad button. With
  // several presses in one frame the first in the list wins; with none the wait goes on, without a
  // time limit.
  const std::vector<int>& pressed = waiting->pad ? input.PressedButtons() : input.PressedKeys();
  if (pressed.empty()) return;
  if (waiting->pad) {
    bindings->SetButton(waiting->action, pressed.front());
  } else {
    bindings->SetKey(waiting->action, static_cast<SDL_Scancode>(pressed.front()));
  }
  // Cleared before ShowBindings runs, or the row would go on showing the waiting text instead of
  // its new key. The action's name is read from waiting above, so this cannot move further up.
  waiting.reset();
  bindings->Apply(input);
  if (engine::ui::Panel* p = view.panel.Get()) p->closeOnEscape = true;
  ShowBindings();
}

void SheZhiUI::ResetKeys() {
  waiting.reset();
  bindings->ResetAll();
  // ResetAll changes the bindings object; Input gets them through Apply, and the rows show them
  // after ShowBindings.
  bindings->Apply(engine::Input::Instance());
  ShowBindings();
}

void SheZhiUI::ShowBindings() {
  const std::string waitText =
      waiting ? LanguageDataManager::Instance().GetLanguageText("Text_SheZhi_DengDai") : "";
  for (const View::KeyRow& row : view.keyRows) {
    // Action and device both have to match, so of a row's two buttons only the clicked one shows
    // the waiting text and the other keeps its name.
    const bool waitKey = waiting && waiting->action == row.action && !waiting->pad;
    const bool waitPad = waiting && waiting->action == row.action && waiting->pad;
    SheZhiBuild::SetButtonText(
        row.key, waitKey ? waitText : KeyBindings::KeyName(bindings->Key(row.action)));
    SheZhiBuild::SetButtonText(
        row.pad, waitPad ? waitText : KeyBindings::ButtonName(bindings->Button(row.action)));
  }
}
