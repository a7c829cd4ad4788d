/*
 * Keeps the process-wide table holder and fills it from a folder or another source.
 */
#include "data/ExcelDataManager.h"

#include <memory>

namespace {
std::unique_ptr<ExcelDataManager> instance;
}

ExcelDataManager& ExcelDataManager::Instance() {
  if (!instance) instance = std::make_unique<ExcelDataManager>();
  return *instance;
}

void ExcelDataManager::ResetInstance() {
  instance.reset();
}

void ExcelDataManager::Load(const std::filesystem::path& contentDir) {
  tables::ContentSource source;
  source.folder = contentDir;
  Load(source);
}

void ExcelDataManager::Load(const tables::ContentSource& source) {
  // If loading throws, neither assignment runs, so the earlier tables and flag remain.
  loader_ = tables::TableLoader::Load(source);
  loaded_ = true;
}
