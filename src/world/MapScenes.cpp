#include "world/MapScenes.h"

#include "data/ExcelDataManager.h"
#include "data/rows/Map.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "world/ChangJingManager.h"

void RegisterMapScenes(engine::SceneLoader& loader) {
  for (const tables::Map& row : ExcelDataManager::Instance().GetList<tables::Map>()) {
    loader.Register(row.ID(), [](engine::SceneBuild& build) {
      build.Step([](engine::Scene& scene) {
        engine::Object& root = scene.CreateObject("ChangJing");
        root.AddComponent<ChangJingManager>();
      });
      build.Step([](engine::Scene& scene) { scene.CreateObject("GuaiWu"); });
      build.Step([](engine::Scene& scene) { scene.CreateObject("DiaoLuo"); });
    });
  }
}
