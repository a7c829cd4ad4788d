#pragma once

#include <memory>

#include "engine/Behaviour.h"

struct MapFile;

/// The tiles of the loaded map (ground, decoration and the obstacle layer) for drawing.
/// While the map is loaded, the main camera's and the minimap's views stay inside it.
class MapTiles : public engine::Behaviour {
 public:
  std::shared_ptr<const MapFile> map;

  void Start() override;
  void OnDestroy() override;
};
