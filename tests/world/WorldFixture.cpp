/*
 * Gives each world test clean global state: the constructor resets the globals before binding rt,
 * then loads the fixture tables and registers the creature templates, and the destructor resets
 * again.
 */
#include "WorldFixture.h"

#include "creatures/CreatureTemplates.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "items/ItemManager.h"
#include "pool/PoolManager.h"
#include "support/ResetGlobals.h"
#include "support/TestSupport.h"

WorldTest::WorldTest(const std::string& mapSheet)
    : rt((testsupport::ResetGlobals(11), engine::Runtime::Instance())) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  tables::ContentSource source;
  source.folder = testsupport::FixtureContent();
  // An empty sheet leaves the fixture's own map table in use.
  if (!mapSheet.empty()) source.texts["MapData/Map"] = mapSheet;
  ExcelDataManager::Instance().Load(source);
  RegisterCreatureTemplates();
}

WorldTest::~WorldTest() {
  testsupport::ResetGlobals(11);
}
