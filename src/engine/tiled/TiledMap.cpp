/*
 * Turns the JSON text of a map into a TiledMap, or throws a TiledError that starts with the map's
 * name. Load checks the size and reads the bytes, Parse checks the nesting and parses them, and
 * FromJson checks the map's own members before ReadLayers walks the layers. The readers pass along
 * a `where` text, so a fault deep inside still says which layer, object or property it belongs to.
 * Exceptions of the JSON library leave the helpers as they are and become a TiledError in Parse.
 */
#include "engine/tiled/TiledMap.h"

#include "engine/JsonDepth.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
  throw TiledError(name + ": " + what);
}

// A fault of one member or property: ReadObject adds the object it belongs to.
[[noreturn]] void FailField(const std::string& name, const std::string& where,
                            const std::string& field, const std::string& problem) {
  // The 0 stands for "no object"; ReadObject catches the error and throws it again with the
  // object's id.
  throw TiledError(name + ": " + where + "\"" + field + "\" " + problem, 0, field, problem);
}

int LineOf(const std::string& text, size_t byte) {
  int line = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// Reads a member that must be there with the given kind.
const json& Need(const json& j, const char* key, const std::string& name,
                 const std::string& where) {
  // Only the presence is checked here, the kind is left to the caller. The reference points into
  // `j`, so it lives no longer than that.
  auto it = j.find(key);
  if (it == j.end()) Fail(name, where + "has no \"" + key + "\"");
  return *it;
}

int NeedInt(const json& j, const char* key, const std::string& name, const std::string& where) {
  const json& v = Need(j, key, name, where);
  // A number written as 3.0 is a float to the library and is refused too.
  if (!v.is_number_integer()) FailField(name, where, key, "is not a whole number");
  return v.get<int>();
}

double NumberOr(const json& j, const char* key, double fallback, const std::string& name,
                const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  // The fallback serves a missing member only; one that is there with another kind, null included,
  // is a fault.
  if (!it->is_number()) FailField(name, where, key, "is not a number");
  return it->get<double>();
}

std::string StringOr(const json& j, const char* key, const std::string& name,
                     const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_string()) FailField(name, where, key, "is not text");
  return it->get<std::string>();
}

TiledProperties ReadProperties(const json& j, const std::string& name, const std::string& where) {
  TiledProperties out;
  auto it = j.find("properties");
  if (it == j.end()) return out;
  if (!it->is_array()) Fail(name, where + "\"properties\" is not a list");
  for (const json& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
      Fail(name, where + "has a property without a name");
    }
    const std::string key = p["name"].get<std::string>();
    TiledProperty prop;
    prop.type =
        p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "string";
    // A missing value becomes null, which none of the kinds below accept, so it is reported as a
    // value of the wrong kind. The reference keeps the temporary alive to the end of the loop
    // pass.
    const json& v = p.contains("value") ? p["value"] : json();
    const std::string at = where + "property ";
    if (prop.type == "int" || prop.type == "object") {
      if (!v.is_number_integer()) FailField(name, at, key, "is not a whole number");
      prop.value = v.get<int64_t>();
    } else if (prop.type == "float") {
      if (!v.is_number()) FailField(name, at, key, "is not a number");
      prop.value = v.get<double>();
    } else if (prop.type == "bool") {
      if (!v.is_boolean()) FailField(name, at, key, "is not true or false");
      prop.value = v.get<bool>();
    } else {
      // Colours, files and types unknown here all arrive as text and keep their type name beside
      // it.
      if (!v.is_string()) FailField(name, at, key, "is not text");
      prop.value = v.get<std::string>();
    }
    // A name that occurs twice keeps its last value.
    out[key] = std::move(prop);
  }
  return out;
}

TiledObject ReadObject(const json& o, const std::string& name, const std::string& layer) {
  if (!o.is_object()) Fail(name, "layer \"" + layer + "\" has an object that is not an object");
  TiledObject obj;
  const std::string where = "layer \"" + layer + "\": object ";
  // A missing or odd id is no fault: the object gets 0 and its messages say "object 0".
  obj.id = o.contains("id") && o["id"].is_number_integer() ? o["id"].get<int>() : 0;
  const std::string at = where + std::to_string(obj.id) + " ";
  try {
    obj.name = StringOr(o, "name", name, at);
    obj.type = StringOr(o, "class", name, at);
    if (obj.type.empty()) obj.type = StringOr(o, "type", name, at);
    obj.x = NumberOr(o, "x", 0.0, name, at);
    obj.y = NumberOr(o, "y", 0.0, name, at);
    obj.width = NumberOr(o, "width", 0.0, name, at);
    obj.height = NumberOr(o, "height", 0.0, name, at);
    obj.point = o.value("point", false);
    obj.ellipse = o.value("ellipse", false);
    obj.properties = ReadProperties(o, name, at);
  } catch (const TiledError& e) {
    // FailField leaves the bare problem in the error, Fail does not. For the latter the problem is
    // cut out of the message by dropping the name and the ": " after it, two characters, so both
    // kinds reach the caller with a problem text.
    const std::string what = e.what();
    const std::string problem = e.problem.empty() ? what.substr(name.size() + 2) : e.problem;
    throw TiledError(what, obj.id, e.field, problem);
  }
  return obj;
}

void ReadLayers(const json& list, TiledMap& map, const std::string& name) {
  if (!list.is_array()) Fail(name, "\"layers\" is not a list");
  for (const json& l : list) {
    if (!l.is_object()) Fail(name, "a layer is not an object");
    TiledLayer layer;
    layer.name = StringOr(l, "name", name, "a layer ");
    const std::string where = "layer \"" + layer.name + "\" ";
    layer.type = StringOr(l, "type", name, where);
    layer.visible = l.value("visible", true);
    layer.properties = ReadProperties(l, name, where);
    // Groups are flattened: their children join the same list in file order, and the group itself
    // is not kept. The recursion goes one level deeper for each nested group, which the depth
    // check in Parse keeps bounded.
    if (layer.type == "group") {
      if (l.contains("layers")) ReadLayers(l["layers"], map, name);
      continue;
    }
    if (layer.type == "tilelayer") {
      layer.width = NeedInt(l, "width", name, where);
      layer.height = NeedInt(l, "height", name, where);
      if (l.contains("encoding") && l["encoding"] != "csv") {
        Fail(name, where + "stores its tiles encoded; save the map with the CSV tile format");
      }
      const json& data = Need(l, "data", name, where);
      if (!data.is_array()) Fail(name, where + "\"data\" is not a list of tiles");
      // FromJson has already held the map to 1..4096 each way, so equality also rules out zero and
      // negative sizes before the casts below.
      if (layer.width != map.width || layer.height != map.height) {
        Fail(name, where + "is not the size of the map");
      }
      // One number per cell, so a layer of 100 x 50 needs exactly 5000. Code that indexes by row *
      // width + column can rely on this.
      if (data.size() != static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height)) {
        Fail(name, where + "has " + std::to_string(data.size()) + " tiles for " +
                       std::to_string(layer.width) + " x " + std::to_string(layer.height) +
                       " cells");
      }
      layer.data.reserve(data.size());
      for (const json& t : data) {
        if (!t.is_number_unsigned() && !(t.is_number_integer() && t.get<int64_t>() >= 0)) {
          Fail(name, where + "has a tile that is not a tile number");
        }
        // The number is kept whole, including the flip flags that Tiled puts in the top bits of a
        // gid.
        layer.data.push_back(t.get<uint32_t>());
      }
    } else if (layer.type == "objectgroup") {
      if (l.contains("objects")) {
        if (!l["objects"].is_array()) Fail(name, where + "\"objects\" is not a list");
        for (const json& o : l["objects"]) layer.objects.push_back(ReadObject(o, name, layer.name));
      }
    } else {
      continue;  // image layers draw nothing the game needs
    }
    map.layers.push_back(std::move(layer));
  }
}

}  // namespace

// Gives nothing for the other kinds, without converting: a float 2.0 is not an int here.
// Properties of type "object" do answer, with the id they hold.
std::optional<int64_t> TiledProperty::AsInt() const {
  if (auto* i = std::get_if<int64_t>(&value)) return *i;
  return std::nullopt;
}

// The pointer leads into `layers`, so adding or removing layers can leave it dangling.
const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
  for (const TiledLayer& l : layers) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

TiledMap TiledMap::Load(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // Checked before reading: the JSON of a map takes many times its size in memory.
  if (!ec && size > kMaxFileBytes) {
    Fail(file.string(), "is " + std::to_string(size / 1024) + " KB; a map file may be at most " +
                            std::to_string(kMaxFileBytes / 1024) + " KB");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(file.string(), "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

TiledMap TiledMap::Parse(const std::string& text, const std::string& name) {
  // Runs before the parse, so text nested too deeply never becomes a JSON tree that the code here
  // would have to walk.
  if (auto deep = JsonTooDeepAt(text)) Fail(name, JsonDepthErrorInFile(text, *deep));
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    Fail(name, "line " + std::to_string(LineOf(text, e.byte)) + ": not valid JSON");
  } catch (const json::exception&) {
    Fail(name, "holds a number too large to read");  // the one other way a parse ends
  }
  try {
    return FromJson(j, name);
  } catch (const json::exception& e) {
    // Reached when a value(...) call meets a member of another kind, such as "infinite": "no". A
    // TiledError is not a JSON exception and passes through unchanged.
    Fail(name, "has a value of the wrong kind (" + JsonLibraryMessage(e.what()) + ")");
  }
}

TiledMap TiledMap::FromJson(const nlohmann::json& j, const std::string& name) {
  if (!j.is_object()) Fail(name, "is not a Tiled map");
  if (j.value("type", std::string("map")) != "map") Fail(name, "is not a Tiled map");
  if (j.value("infinite", false)) Fail(name, "is an infinite map; make it a fixed size");
  const std::string orientation = j.value("orientation", std::string("orthogonal"));
  if (orientation != "orthogonal") Fail(name, "is " + orientation + ", not orthogonal");
  TiledMap map;
  map.width = NeedInt(j, "width", name, "the map ");
  map.height = NeedInt(j, "height", name, "the map ");
  map.tilewidth = NeedInt(j, "tilewidth", name, "the map ");
  map.tileheight = NeedInt(j, "tileheight", name, "the map ");
  // At most 4096 * 4096 = 16777216 cells, so width * height still fits an int.
  if (map.width < 1 || map.height < 1 || map.width > 4096 || map.height > 4096) {
    Fail(name, "has a size of " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                   " tiles");
  }
  if (map.tilewidth < 1 || map.tileheight < 1) Fail(name, "has tiles without a size");
  map.properties = ReadProperties(j, name, "the map ");
  if (j.contains("tilesets") && j["tilesets"].is_array()) {
    for (const json& t : j["tilesets"]) {
      // Tilesets are read leniently: entries that are not objects are passed over and absent
      // members take defaults. An external tileset, which has little more than its firstgid in the
      // map, ends up with an empty name and image.
      if (!t.is_object()) continue;
      TiledTileset ts;
      ts.firstgid = t.value("firstgid", 1u);
      ts.name = t.value("name", std::string());
      ts.image = t.value("image", std::string());
      ts.tilecount = t.value("tilecount", 0);
      ts.columns = t.value("columns", 0);
      map.tilesets.push_back(std::move(ts));
    }
  }
  // Must come after the size is set, because ReadLayers compares each tile layer with map.width
  // and map.height.
  ReadLayers(Need(j, "layers", name, "the map "), map, name);
  return map;
}

}  // namespace engine
