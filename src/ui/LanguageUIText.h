#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine::ui {
class Dropdown;
class Text;
class Toggle;
}  // namespace engine::ui

/// A label bound to a key of the general text table: it shows the key's text when it becomes
/// visible and again on every language switch (hidden ones too, so a panel opened later is
/// already in the new language). A key without text leaves the label as it was.
class LanguageUIText : public engine::Behaviour, public ILanguageLabel {
 public:
  std::string languageTextName = "Chinese_Toggle";

  /// Binds a text widget to a key and shows the key's text now: how panels make labels.
  static LanguageUIText& Bind(engine::ui::Text& text, std::string key);

  void SetLanguageTextName() override;
  void OnEnable() override { SetLanguageTextName(); }
};

/// A drop-down of the languages: entry i stands for language i and shows the text of
/// languageTextNames[i]; choosing one switches the language.
class SelectLanguageDropdown : public engine::Behaviour, public ILanguageLabel {
 public:
  engine::Ref<engine::ui::Dropdown> dropdown;
  std::vector<std::string> languageTextNames;

  /// Relabels the entries and the caption.
  void SetTextValue();
  /// Switches to the selected entry's language (bound to the list's value change).
  void SetLanguage();

  void Start() override;
  void OnEnable() override;
  void SetLanguageTextName() override { SetTextValue(); }

 private:
  bool shown = false;
};

/// Three exclusive switches for Chinese, Traditional Chinese and English; turning one on
/// switches the language, turning one off does nothing. Any of them may be absent.
class SelectLanguageToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Toggle> Chinese_Toggle;
  engine::Ref<engine::ui::Toggle> ChineseTraditional_Toggle;
  engine::Ref<engine::ui::Toggle> English_Toggle;

  void SetChineseLanguageIsOn(bool on);
  void SetChineseTraditionalLanguageIsOn(bool on);
  void SetEnglishLanguageIsOn(bool on);
  void SetLanguage(int language);

  void Start() override;
};
