#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Prefs;
}

/// The five UI languages, in the column order of the text tables.
enum class Language : int32_t {
  Chinese = 0,
  ChineseTraditional = 1,
  English = 2,
  Japanese = 3,
  Korean = 4,
};

/// A label that shows a text of the general table and must be relabelled when the language
/// changes. UI components implement it next to their engine behaviour; the manager finds
/// them with the engine's scene query over every loaded scene, inactive objects included,
/// so a panel opened later already shows the new language.
class ILanguageLabel {
 public:
  virtual ~ILanguageLabel() = default;
  /// Looks the label's key up again and shows the text when there is one.
  virtual void SetLanguageTextName() = 0;
};

/// The current language and the three text lookups. Every text the player sees comes
/// through here; a key without a row gives "" and the log line "没有找到该文本！".
/// The choice is kept as an int under "YuYan_Key" in the device preferences (engine::Prefs).
class LanguageDataManager {
 public:
  static constexpr const char* kPreferenceKey = "YuYan_Key";
  static constexpr const char* kMissingText = "没有找到该文本！";
  static constexpr const char* kLabelCountText = "当前场景文本的数量为:";

  /// The manager, created on first access with the stored language (Chinese when none).
  static LanguageDataManager& Instance();
  /// Drops the manager; the next Instance() reads the preference again.
  static void ResetInstance();

  /// The first of `locales` ("zh_TW", "en", ...) that is one of the five languages (Chinese
  /// written in Taiwan, Hong Kong or Macau, or marked Hant, is the traditional one), else
  /// Chinese.
  static Language LanguageForLocales(const std::vector<std::string>& locales);
  /// The first of `locales` that is one of the five languages, or none.
  static std::optional<Language> MatchLocales(const std::vector<std::string>& locales);
  /// On the first run (no language stored yet) stores the language of the system's
  /// preferred locales; later runs keep the player's choice. True when this is a first run
  /// whose system speaks none of the five: the player is to be asked.
  static bool ChooseFirstRunLanguage(engine::Prefs& prefs, const std::vector<std::string>& locales);

  /// The current language as its int value (may lie outside 0..4 if set so).
  int32_t CurrentLanguage() const { return currentLanguage; }

  /// What the current language puts between two words the code joins ("Level" and a number, a
  /// name and its kind): a space in English and Korean, nothing in Chinese and Japanese.
  std::string WordGap() const;
  /// What it puts between two clauses the code joins ("Locked" and "cannot be sold").
  std::string ClauseGap() const;

  /// The text of `key` in the current language from the general, quest and NPC table.
  std::string GetLanguageText(const std::string& key) const;
  std::string GetQuestLanguageText(const std::string& key) const;
  std::string GetNPCLanguageText(const std::string& key) const;

  /// Switches the language, relabels every label of the loaded scenes (inactive ones too),
  /// logs how many there were, and stores the choice.
  void SetCurrentLanguageValue(int32_t language);

 private:
  template <class Row>
  std::string Lookup(const std::string& key) const;

  int32_t currentLanguage = 0;
};
