/*
 * Connects text widgets and language pickers to LanguageDataManager. Labels look their key up
 * there and write the result into their widget, while the drop-down and the toggles pass it a
 * language number. The drop-down also relabels its own entries, being a label itself.
 */
#include "ui/LanguageUIText.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

LanguageUIText& LanguageUIText::Bind(engine::ui::Text& text, std::string key) {
  engine::Object& o = text.GetObject();
  auto* label = o.GetComponent<LanguageUIText>();
  if (!label) {
    const std::string before = text.Value();  // a new label shows its default key when enabled
    label = o.AddComponent<LanguageUIText>();
    // Puts the original text back, so a key without a text leaves the widget's own wording and not
    // that of the default key.
    text.SetText(before);
  }
  label->languageTextName = std::move(key);
  label->SetLanguageTextName();
  return *label;
}

void LanguageUIText::SetLanguageTextName() {
  const std::string text = LanguageDataManager::Instance().GetLanguageText(languageTextName);
  if (text.empty()) return;
  if (auto* label = GetObject().GetComponent<engine::ui::Text>()) label->SetText(text);
}

void SelectLanguageDropdown::Start() {
  if (engine::ui::Dropdown* d = dropdown.Get()) {
    d->onValueChanged.AddListener([this](int) { SetLanguage(); });
  }
}

void SelectLanguageDropdown::OnEnable() {
  // Labels are filled on the first enabling only; later changes arrive through SetLanguageTextName
  // or SetLanguage.
  if (shown) return;
  shown = true;
  SetTextValue();
}

void SelectLanguageDropdown::SetTextValue() {
  engine::ui::Dropdown* d = dropdown.Get();
  if (!d) return;
  LanguageDataManager& lang = LanguageDataManager::Instance();
  // The shorter list sets the limit: with three names and two options, only entries 0 and 1 are
  // relabelled.
  const int n = std::min<int>(static_cast<int>(languageTextNames.size()),
                              static_cast<int>(d->Options().size()));
  // Entry texts first; the caption follows the selected entry.
  for (int i = 0; i < n; ++i) d->SetOptionText(i, lang.GetLanguageText(languageTextNames[i]));
}

void SelectLanguageDropdown::SetLanguage() {
  engine::ui::Dropdown* d = dropdown.Get();
  if (!d) return;
  LanguageDataManager::Instance().SetCurrentLanguageValue(d->Value());
  SetTextValue();
}

void SelectLanguageToggle::Start() {
  auto bind = [this](engine::ui::Toggle* t, int language) {
    if (t)
      t->onValueChanged.AddListener([this, language](bool on) {
        // Switching one toggle on can switch another off, and that second event must not set a
        // language.
        if (on) SetLanguage(language);
      });
  };
  bind(Chinese_Toggle.Get(), 0);
  bind(ChineseTraditional_Toggle.Get(), 1);
  bind(English_Toggle.Get(), 2);
}

void SelectLanguageToggle::SetChineseLanguageIsOn(bool on) {
  if (on) SetLanguage(0);
}

void SelectLanguageToggle::SetChineseTraditionalLanguageIsOn(bool on) {
  if (on) SetLanguage(1);
}

void SelectLanguageToggle::SetEnglishLanguageIsOn(bool on) {
  if (on) SetLanguage(2);
}

void SelectLanguageToggle::SetLanguage(int language) {
  LanguageDataManager::Instance().SetCurrentLanguageValue(language);
}
