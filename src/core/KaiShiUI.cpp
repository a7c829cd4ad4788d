/*
 * Builds the start screens and switches between them. Awake creates the backdrop, the hidden
 * panels and the language list, then gives each panel a reference back to this object. GameStart
 * opens the first panel, and from there the OpenClose operations show and hide one panel each.
 * Awake must have run before any of them has an effect, since they skip a panel that does not
 * exist.
 */
#include "core/KaiShiUI.h"

#include "core/DengLuUI.h"
#include "core/XuanZeJiaoSeUI.h"
#include "core/XuanZeYuYanUI.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/StoreLogin.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/LanguageUIText.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

namespace {
KaiShiUI* instance = nullptr;

// Adds the component while the object is still active and hides the object afterwards; the
// OpenClose operations show it later.
template <class T>
engine::Ref<T> MakePanel(engine::Object& root) {
  engine::Object& o = w::Node(root, "Panel");
  RectOf(o).Stretch();
  T* panel = o.AddComponent<T>();
  o.SetActive(false);
  return engine::Ref<T>(panel);
}

// The language list in the corner, each language named in its own script.
engine::ui::Dropdown& YuYanList(engine::Object& root) {
  // The five options start empty, and SelectLanguageDropdown gets one text key for each. The keys
  // must stay in the order of the language numbers, because the list is set with CurrentLanguage()
  // as its index.
  engine::ui::Dropdown& d = w::MakeDropdown(root, "YuYan", std::vector<std::string>(5), {300, 64});
  RectOf(d.GetObject()).Place({1, 0}, {1, 0}, {-24, 24}, {300, 64});
  RectOf(d.GetObject()).keepInsideParent = true;
  auto* labels = d.GetObject().AddComponent<SelectLanguageDropdown>();
  labels->dropdown = engine::Ref<engine::ui::Dropdown>(&d);
  labels->languageTextNames = {"Chinese_Toggle", "ChineseTraditional_Toggle", "English_Toggle",
                               "Japanese_Toggle", "Korean_Toggle"};
  return d;
}

}  // namespace

KaiShiUI* KaiShiUI::Instance() {
  return instance;
}

// Turns `root` itself into the panel and returns the inner box, so that callers put their widgets
// into the frame and not beside it.
engine::Object& KaiShiPanel(engine::Object& root, const std::string& name, bool closesOnEscape,
                            engine::Vec2 size) {
  root.SetName(name);
  auto* panel = root.AddComponent<engine::ui::Panel>();
  panel->closeOnEscape = closesOnEscape;
  engine::ui::Image& box = w::MakeFrame(root, "Box", size);
  // At 0.44 of the height instead of 0.5, the box sits a little below the middle and leaves room
  // for the game's title.
  RectOf(box.GetObject()).Place({0.5f, 0.44f}, {0.5f, 0.5f}, {0, 0}, size);
  RectOf(box.GetObject()).keepInsideParent = true;
  return box.GetObject();
}

engine::ui::Text& KaiShiTitle(engine::ui::Text& t) {
  // Keeps the size the text already has and changes only its place, 16 units below the top edge.
  RectOf(t.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -16}, RectOf(t.GetObject()).Size());
  t.color = engine::ui::Skin::kTitleColor;
  return t;
}

void KaiShiUI::Awake() {
  instance = this;
  engine::Object& root = GetObject();
  RectOf(root).Stretch();
  // A night sky over the empty world, with the title above the panels.
  engine::ui::Image& sky = w::MakeImage(root, "BeiJing", engine::ui::Skin::kWhite, {100, 100});
  RectOf(sky.GetObject()).Stretch();
  sky.color = engine::Color{0.07f, 0.06f, 0.12f, 1.0f};
  engine::ui::Text& title = w::MakeText(root, "Title", "Velmorra", 120, {1400, 170});
  RectOf(title.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -40}, {1400, 170});
  RectOf(title.GetObject()).keepInsideParent = true;
  title.color = engine::ui::Skin::kTitleColor;

  // A service set before Awake is kept; the device's own is only the fallback.
  if (!storeLogin) storeLogin = engine::StoreLogin::ForThisDevice();
  // The leading :: is needed: inside this class the plain names mean the accessor functions of the
  // same name, which hide the panel classes.
  dengLuUI = MakePanel<::DengLuUI>(root);
  zhuCeUI = MakePanel<::ZhuCeUI>(root);
  xuanZeJiaoSeUI = MakePanel<::XuanZeJiaoSeUI>(root);
  chuangJianUI = MakePanel<::ChuangJianUI>(root);
  xuanZeYuYanUI = MakePanel<::XuanZeYuYanUI>(root);
  if (::XuanZeYuYanUI* y = xuanZeYuYanUI.Get()) y->kaiShiUI = engine::Ref<KaiShiUI>(this);
  yuYanDropdown = engine::Ref<engine::ui::Dropdown>(&YuYanList(root));
  if (::DengLuUI* d = dengLuUI.Get()) {
    d->kaiShiUI = engine::Ref<KaiShiUI>(this);
    // The panel needs the service and the client ID before it is first shown, because showing it
    // calls SetUI, which initialises the login with them.
    d->SetService(storeLogin, storeLoginClientId);
  }
  if (::ZhuCeUI* z = zhuCeUI.Get()) z->kaiShiUI = engine::Ref<KaiShiUI>(this);
  if (::XuanZeJiaoSeUI* x = xuanZeJiaoSeUI.Get()) x->kaiShiUI = engine::Ref<KaiShiUI>(this);
  if (::ChuangJianUI* c = chuangJianUI.Get()) c->kaiShiUI = engine::Ref<KaiShiUI>(this);
}

void KaiShiUI::OnDestroy() {
  // Leaves the pointer alone when another instance has already taken over.
  if (instance == this) instance = nullptr;
}

void KaiShiUI::GameStart() {
  if (engine::ui::Dropdown* d = yuYanDropdown.Get())
    d->SetValue(LanguageDataManager::Instance().CurrentLanguage(), false);
  if (askLanguage) {
    askLanguage = false;  // asked once; the corner list changes it later
    OpenCloseYuYanUI(true);
    // The login panel stays hidden here. With the flag cleared, a further GameStart would go
    // straight to it.
    return;
  }
  OpenCloseDengLuUI(true);
}

void KaiShiUI::OpenCloseYuYanUI(bool b) {
  if (::XuanZeYuYanUI* y = xuanZeYuYanUI.Get()) {
    y->GetObject().SetActive(b);
    if (b) y->SetUI();
  }
  // The corner list would only repeat the question; after it, it shows the answer.
  if (engine::ui::Dropdown* d = yuYanDropdown.Get()) {
    // The list is hidden while the question is open and returns when it closes, already set to the
    // language chosen there.
    d->GetObject().SetActive(!b);
    d->SetValue(LanguageDataManager::Instance().CurrentLanguage(), false);
  }
}

// Touches the login panel alone. Going from login to registration therefore takes two calls: this
// one with false and OpenCloseZhuCeUI with true.
void KaiShiUI::OpenCloseDengLuUI(bool b) {
  if (::DengLuUI* d = dengLuUI.Get()) {
    d->GetObject().SetActive(b);
    if (b) d->SetUI();
  }
}

void KaiShiUI::OpenCloseZhuCeUI(bool b) {
  if (::ZhuCeUI* z = zhuCeUI.Get()) z->GetObject().SetActive(b);
}

void KaiShiUI::OpenCloseJiaoSeUI(bool b) {
  if (::XuanZeJiaoSeUI* x = xuanZeJiaoSeUI.Get()) {
    x->GetObject().SetActive(b);
    // Runs on each showing, so the slots are filled again whenever the player returns to the
    // selection.
    if (b) x->SetUI();
  }
}

void KaiShiUI::OpenCloseChuangJianUI(bool b) {
  // Only switches visibility; unlike the selection panel, this one is not refreshed here when
  // shown.
  if (::ChuangJianUI* c = chuangJianUI.Get()) c->GetObject().SetActive(b);
}
