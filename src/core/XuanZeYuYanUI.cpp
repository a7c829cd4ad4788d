/*
 * Builds the language question and acts on the answer. Awake creates the buttons and ties button i
 * to XuanZe(i), and SetUI puts the focus on the current language's button, so Awake has to run
 * first. XuanZe sets the language and then moves kaiShiUI's screens on.
 */
#include "core/XuanZeYuYanUI.h"

#include "core/KaiShiUI.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/PanelParts.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

void XuanZeYuYanUI::Awake() {
  engine::Object& box = KaiShiPanel(GetObject(), "XuanZeYuYanUI", false, {760, 770});
  // The question in all five languages at once: nobody has chosen one yet.
  KaiShiTitle(panelparts::YuYanText(box, "Text_XuanZeYuYan", 44, {700, 90}));
  engine::Object& col = w::Node(box, "Rows", {660, 680});
  RectOf(col).Stretch({50, 50, 120, 40});
  auto* g = col.AddComponent<engine::ui::VerticalLayoutGroup>();
  g->spacing = 20;
  g->childAlignment = engine::ui::TextAnchor::UpperCenter;
  const engine::Vec2 size{560, 104};
  // The order here fixes the language numbers: English stands third, so its click passes 2, and
  // SetUI focuses it when CurrentLanguage() is 2.
  engine::ui::Button* buttons[] = {&panelparts::YuYanButton(col, "Chinese_Toggle", size),
                                   &panelparts::YuYanButton(col, "ChineseTraditional_Toggle", size),
                                   &panelparts::YuYanButton(col, "English_Toggle", size),
                                   &panelparts::YuYanButton(col, "Japanese_Toggle", size),
                                   &panelparts::YuYanButton(col, "Korean_Toggle", size)};
  for (int i = 0; i < 5; ++i) {
    // i is captured by value because the loop variable is gone by the time a click arrives.
    buttons[i]->onClick.AddListener([this, i] { XuanZe(i); });
    YuYanButtons[static_cast<size_t>(i)] = engine::Ref<engine::ui::Button>(buttons[i]);
  }
}

void XuanZeYuYanUI::SetUI() {
  const int current = LanguageDataManager::Instance().CurrentLanguage();
  // A language outside 0 to 4 has no button; returning here leaves the focus alone and keeps the
  // index inside the array.
  if (current < 0 || current >= 5) return;
  if (engine::ui::Button* b = YuYanButtons[static_cast<size_t>(current)].Get())
    engine::ui::UiSystem::Of(GetRuntime()).Focus(b);
}

void XuanZeYuYanUI::XuanZe(int language) {
  LanguageDataManager::Instance().SetCurrentLanguageValue(language);
  // The language is set before the login opens. Without a live KaiShiUI the choice still counts,
  // but no screen changes.
  if (KaiShiUI* screens = kaiShiUI.Get()) {
    screens->OpenCloseYuYanUI(false);
    screens->OpenCloseDengLuUI(true);
  }
}
