#include "WorldFixture.h"

#include "creatures/CreatureTemplates.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "items/ItemManager.h"
#include "support/TestSupport.h"
#include "pool/PoolManager.h"

namespace {
void ResetAll() {
  engine::Runtime::ResetInstance();
  engine::Templates::ResetInstance();
  PoolManager::ResetInstance();
  LanguageDataManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  ItemManager::ResetInstance();
  engine::Random::Shared().ClearScript();
  engine::Random::Shared().Seed(11);
}
}  // namespace

WorldTest::WorldTest(const std::string& mapSheet) : rt((ResetAll(), engine::Runtime::Instance())) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  tables::ContentSource source;
  source.folder = testsupport::FixtureContent();
  if (!mapSheet.empty()) source.texts["MapData/Map"] = mapSheet;
  ExcelDataManager::Instance().Load(source);
  RegisterCreatureTemplates();
}

WorldTest::~WorldTest() {
  ResetAll();
}
