#pragma once

namespace engine {
class SceneLoader;
}

/// Registers a scene builder for every row of the map table, so that a map can only be
/// loaded under a name the table knows. Call after the tables are loaded.
void RegisterMapScenes(engine::SceneLoader& loader);
