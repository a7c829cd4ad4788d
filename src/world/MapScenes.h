#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class SceneBuild;
class SceneLoader;
}  // namespace engine
struct MapFile;

/// Registers a scene builder for every row of the map table, so that a map can only be
/// loaded under a name the table knows; the builder reads `<contentDir>/maps/<ID>.tmj`.
/// Call after the tables are loaded. A row whose ID cannot name a file gets no scene.
void RegisterMapScenes(engine::SceneLoader& loader, const std::filesystem::path& contentDir);

/// The build steps of one map scene, one per frame: the scene manager and text layer, the
/// tiles and walls, the path grid, the spawn markers, the NPCs, the teleport points and
/// foliage. A file that cannot be read, or objects that are broken, are logged as errors
/// (`file:object:property: what`) and left out: the map is then empty, never a crash.
void AddMapBuildSteps(engine::SceneBuild& build, const std::filesystem::path& file,
                      const std::string& id);
