#include "data/LanguageDataManager.h"

#include <memory>

#include "data/ExcelDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

std::unique_ptr<LanguageDataManager> instance;

// Until the device preferences are wired in, the choice lives for the process only.
struct MemoryPreference {
  std::optional<int32_t> value;
};
MemoryPreference memory;

LanguagePreference DefaultPreference() {
  return {[] { return memory.value; }, [](int32_t v) { memory.value = v; }};
}

LanguagePreference& Preference() {
  static LanguagePreference preference = DefaultPreference();
  return preference;
}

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
    std::optional<int32_t> stored = Preference().load ? Preference().load() : std::nullopt;
    instance->currentLanguage = stored.value_or(static_cast<int32_t>(Language::Chinese));
  }
  return *instance;
}

void LanguageDataManager::ResetInstance() {
  instance.reset();
}

void LanguageDataManager::SetPreference(LanguagePreference preference) {
  Preference() = std::move(preference);
}

void LanguageDataManager::ResetPreference() {
  memory.value.reset();
  Preference() = DefaultPreference();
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
  if (Preference().store) Preference().store(currentLanguage);
}
