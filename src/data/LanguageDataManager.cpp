#include "data/LanguageDataManager.h"

#include <memory>

#include "data/ExcelDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"

namespace {

std::unique_ptr<LanguageDataManager> instance;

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
    instance->currentLanguage =
        engine::Prefs::Instance().GetInt(kPreferenceKey, static_cast<int32_t>(Language::Chinese));
  }
  return *instance;
}

void LanguageDataManager::ResetInstance() {
  instance.reset();
}

template <class Row>
std::string LanguageDataManager::Lookup(const std::string& key) const {
  if (currentLanguage < static_cast<int32_t>(Language::Chinese) ||
      currentLanguage > static_cast<int32_t>(Language::Korean)) {
    return {};
  }
  const Row* row = key.empty() ? nullptr : ExcelDataManager::Instance().Get<Row>(key);
  if (!row) {
    engine::Log::Info(kMissingText);
    return {};
  }
  return Column(*row, currentLanguage);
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
  currentLanguage = language;
  std::vector<ILanguageLabel*> labels =
      engine::Runtime::Instance().FindComponents<ILanguageLabel>(/*includeInactive=*/true);
  for (ILanguageLabel* label : labels) label->SetLanguageTextName();
  engine::Log::Info(std::string(kLabelCountText) + std::to_string(labels.size()));
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kPreferenceKey, currentLanguage);
  prefs.Save();
}
