/*
 * Keeps the current language as one int and turns text keys into strings by picking that
 * language's column from a table row. The three public getters differ only in the row type they
 * pass to Lookup, which reads the tables through ExcelDataManager. The int comes from the
 * preferences when the manager is created and afterwards changes only through
 * SetCurrentLanguageValue. The locale functions are separate: they work on their arguments and
 * never touch the manager's state.
 */
#include "data/LanguageDataManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "data/ExcelDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"

namespace {

std::unique_ptr<LanguageDataManager> instance;

// Korean leaves the switch for the final return, so every path returns a reference. Any
// out-of-range value would land there too, which is why Lookup checks the range first.
template <class Row>
const std::string& Column(const Row& row, int32_t language) {
  switch (static_cast<Language>(language)) {
    case Language::Chinese:
      return row.Chinese();
    case Language::ChineseTraditional:
      return row.ChineseTraditional();
    case Language::English:
      return row.English();
    case Language::Japanese:
      return row.Japanese();
    case Language::Korean:
      break;
  }
  return row.Korean();
}

}  // namespace

LanguageDataManager& LanguageDataManager::Instance() {
  if (!instance) {
    instance = std::make_unique<LanguageDataManager>();
    // The stored int is taken over unchecked; Lookup copes with a value outside the enum.
    instance->currentLanguage =
        engine::Prefs::Instance().GetInt(kPreferenceKey, static_cast<int32_t>(Language::Chinese));
  }
  return *instance;
}

// References obtained earlier from Instance() dangle after this call.
void LanguageDataManager::ResetInstance() {
  instance.reset();
}

template <class Row>
std::string LanguageDataManager::Lookup(const std::string& key) const {
  // A value such as 7 gives an empty string without a log line, before any table is touched.
  if (currentLanguage < static_cast<int32_t>(Language::Chinese) ||
      currentLanguage > static_cast<int32_t>(Language::Korean)) {
    return {};
  }
  const ExcelDataManager& tables = ExcelDataManager::Instance();
  // Labels built before the tables load ask too; they are relabelled once the tables are in.
  if (!tables.IsLoaded()) return {};
  // An empty key skips the search and is reported like a key without a row.
  const Row* row = key.empty() ? nullptr : tables.Get<Row>(key);
  if (!row) {
    engine::Log::Info(kMissingText);
    return {};
  }
  return Column(*row, currentLanguage);
}

std::string LanguageDataManager::WordGap() const {
  const auto l = static_cast<Language>(currentLanguage);
  return l == Language::English || l == Language::Korean ? " " : "";
}

// An out-of-range language gets the Western comma here, whereas WordGap gives it no space.
std::string LanguageDataManager::ClauseGap() const {
  switch (static_cast<Language>(currentLanguage)) {
    case Language::Chinese:
    case Language::ChineseTraditional:
      return "，";
    case Language::Japanese:
      return "、";
    default:
      return ", ";
  }
}

std::string LanguageDataManager::GetLanguageText(const std::string& key) const {
  return Lookup<tables::TextData>(key);
}

std::string LanguageDataManager::GetQuestLanguageText(const std::string& key) const {
  return Lookup<tables::QuestTextData>(key);
}

std::string LanguageDataManager::GetNPCLanguageText(const std::string& key) const {
  return Lookup<tables::NPCTextData>(key);
}

void LanguageDataManager::SetCurrentLanguageValue(int32_t language) {
  // Must precede the relabelling, because each label's lookup reads this field.
  currentLanguage = language;
  std::vector<ILanguageLabel*> labels =
      engine::Runtime::Instance().FindComponents<ILanguageLabel>(/*includeInactive=*/true);
  for (ILanguageLabel* label : labels) label->SetLanguageTextName();
  engine::Log::Info(std::string(kLabelCountText) + std::to_string(labels.size()));
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kPreferenceKey, currentLanguage);
  prefs.Save();
}

Language LanguageDataManager::LanguageForLocales(const std::vector<std::string>& locales) {
  // The fallback looks the same as a real Chinese match; callers that must tell them apart use
  // MatchLocales.
  return MatchLocales(locales).value_or(Language::Chinese);
}

// List order decides: {"fr_FR", "zh-Hant-HK", "en"} skips French, turns the second into
// "zh_hant_hk" and returns ChineseTraditional.
std::optional<Language> LanguageDataManager::MatchLocales(const std::vector<std::string>& locales) {
  for (std::string locale : locales) {
    // The unsigned char cast matters because tolower is undefined for negative char values.
    for (char& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::replace(locale.begin(), locale.end(), '-', '_');
    // Without an underscore, find gives npos and the whole string is the language.
    const std::string lang = locale.substr(0, locale.find('_'));
    if (lang == "zh") {
      const bool traditional =
          locale.find("hant") != std::string::npos || locale.find("_tw") != std::string::npos ||
          locale.find("_hk") != std::string::npos || locale.find("_mo") != std::string::npos;
      return traditional ? Language::ChineseTraditional : Language::Chinese;
    }
    if (lang == "en") return Language::English;
    if (lang == "ja") return Language::Japanese;
    if (lang == "ko") return Language::Korean;
  }
  return std::nullopt;
}

// Writes only the preference, so it has to run before the first Instance() for the pick to take
// effect in that manager.
bool LanguageDataManager::ChooseFirstRunLanguage(engine::Prefs& prefs,
                                                 const std::vector<std::string>& locales) {
  if (prefs.HasKey(kPreferenceKey)) return false;
  const std::optional<Language> picked = MatchLocales(locales);
  if (!picked) {
    // Nothing stored: the start screens ask, and the choice is stored then.
    engine::Log::Info("first run: the system's locales name none of the game's languages");
    return true;
  }
  prefs.SetInt(kPreferenceKey, static_cast<int32_t>(*picked));
  prefs.Save();
  engine::Log::Info("first run: language " + std::to_string(static_cast<int32_t>(*picked)) +
                    " from the system's locales");
  return false;
}
