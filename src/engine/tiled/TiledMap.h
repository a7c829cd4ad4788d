#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A broken map file: the message names the file and what is wrong.
class TiledError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  TiledError(const std::string& what, int object, std::string field, std::string problem)
      : std::runtime_error(what),
        object(object),
        field(std::move(field)),
        problem(std::move(problem)) {}
  /// Where the fault is, when it is in one object: its id, the member or property, and what
  /// is wrong there (0 and empty for faults of the map or a layer).
  int object = 0;
  std::string field;
  std::string problem;
};

/// A custom property of a map, layer or object: its Tiled type and value.
struct TiledProperty {
  std::string type;  ///< "string", "int", "float", "bool", "color", "file", "object"
  std::variant<std::string, int64_t, double, bool> value;

  const std::string* AsString() const { return std::get_if<std::string>(&value); }
  std::optional<int64_t> AsInt() const;
};

using TiledProperties = std::map<std::string, TiledProperty, std::less<>>;

/// One object of an object layer, in Tiled's pixels (y down from the map's top edge).
struct TiledObject {
  int id = 0;
  std::string name;
  std::string type;  ///< the object's class ("type" in older files)
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
  bool point = false;
  bool ellipse = false;
  TiledProperties properties;
};

/// A tile layer (gids row by row from the top, 0 = empty) or an object layer.
struct TiledLayer {
  std::string name;
  std::string type;  ///< "tilelayer" or "objectgroup" (groups and images are skipped)
  int width = 0;
  int height = 0;
  bool visible = true;
  std::vector<uint32_t> data;
  std::vector<TiledObject> objects;
  TiledProperties properties;
};

struct TiledTileset {
  uint32_t firstgid = 1;
  std::string name;
  std::string image;
  int tilecount = 0;
  int columns = 0;
};

/// An orthogonal, finite Tiled map read from its JSON form (.tmj).
struct TiledMap {
  int width = 0;  ///< in tiles
  int height = 0;
  int tilewidth = 0;
  int tileheight = 0;
  TiledProperties properties;
  std::vector<TiledTileset> tilesets;
  std::vector<TiledLayer> layers;

  /// The first layer of that name, or nullptr.
  const TiledLayer* FindLayer(std::string_view name) const;

  /// Reads a map file; throws TiledError "<file>: what is wrong" when it cannot be read or is
  /// not a map this reader understands (infinite maps, compressed or base64 tile data).
  static TiledMap Load(const std::filesystem::path& file);
  /// The largest map file Load reads: far above the game's maps (50 KB), far below what
  /// would take hundreds of MB to parse.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
  /// The same from text; `name` stands for the file in messages.
  static TiledMap Parse(const std::string& text, const std::string& name);

 private:
  static TiledMap FromJson(const nlohmann::json& j, const std::string& name);
};

}  // namespace engine
