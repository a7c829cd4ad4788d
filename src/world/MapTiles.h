#pragma once

#include <memory>

#include "engine/Behaviour.h"

struct MapFile;

/// The tiles of the loaded map (ground, decoration and the obstacle layer) for drawing.
class MapTiles : public engine::Behaviour {
 public:
  std::shared_ptr<const MapFile> map;
};
