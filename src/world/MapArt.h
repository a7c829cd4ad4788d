#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MapFile;
namespace engine {
class Scene;
struct Color;
}  // namespace engine

/// How a map is drawn from its Tiled file: each tile id of the map's tile set has a
/// picture family, houses stand on their footprints, obstacles in open ground become rocks
/// and bushes, and each map has its darkness.
namespace mapart {

/// The picture path of tile id `id` of the tile set ("" for 0 and unknown ids; a path
/// ending in '*' picks a variant per cell).
std::string TilePath(uint32_t id);
/// The tile paths indexed by id, as a TileLayerRenderer takes them.
const std::vector<std::string>& TilePalette();
/// The same paths as a map of look `diMao` draws them: snow for grass on the peaks, cave floor
/// underground; an unknown or empty look is the meadow.
std::vector<std::string> TilePaletteFor(std::string_view diMao);
/// What the darkness leaves outside the light ring on map `changJingID` (the town is dusk,
/// the fields are night, tinted by their look).
engine::Color AmbientFor(std::string_view changJingID, std::string_view diMao = {});

/// Adds the drawing of `map` to `scene`: a tile layer renderer per ground layer (rows from
/// the bottom), houses, obstacle props and flower decals, and sets the camera's darkness.
void AddMapArt(engine::Scene& scene, const MapFile& map);

}  // namespace mapart
