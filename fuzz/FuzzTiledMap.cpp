// A Tiled JSON map, read by the engine and then checked by the game's map reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/ContentError.h"
#include "engine/tiled/TiledMap.h"
#include "world/MapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::TiledMap tiled;
  try {
    tiled = engine::TiledMap::Parse(text, "fuzz.tmj");
  } catch (const engine::TiledError&) {
    return 0;
  }
  ContentReport report;
  (void)ReadMapFile(tiled, "fuzz.tmj", "Map0", nullptr, report);
  return 0;
}
