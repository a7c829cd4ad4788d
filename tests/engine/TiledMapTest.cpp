/*
 * Parses small Tiled maps, given as JSON text, and checks the sizes, properties, layers and
 * objects that come out. Input the parser cannot use must end in a TiledError whose message starts
 * with the name handed to Parse. That name is only a label for messages, while Load takes a real
 * path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tiled/TiledMap.h"

namespace engine {
namespace {

// The tile data lists 3 x 2 = 6 cells row by row, with 0 for an empty one: the 2 is at column 1 of
// row 0 and the 3 at column 2 of row 1. The marker layer sits inside a group to show that nested
// layers are read.
const char* kMap = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 3, "height": 2, "tilewidth": 32, "tileheight": 32,
  "properties": [{"name": "ChangJingID", "type": "string", "value": "Map1"},
                 {"name": "changJingLevel", "type": "int", "value": 4}],
  "tilesets": [{"firstgid": 1, "name": "field", "image": "Tiles/field.png", "tilecount": 8, "columns": 4}],
  "layers": [
    {"type": "tilelayer", "name": "ZuDang", "width": 3, "height": 2, "data": [0, 2, 0, 0, 0, 3]},
    {"type": "group", "name": "g", "layers": [
      {"type": "objectgroup", "name": "ChuaXinDian", "objects": [
        {"id": 7, "name": "", "class": "ChuaXinDian", "x": 16, "y": 40, "width": 0, "height": 0,
         "point": true, "properties": [{"name": "leiXing", "type": "string", "value": "GuaiWu"}]}
      ]}]}
  ]
})";

TEST(TiledMapTest, ReadsSizesPropertiesLayersAndObjects) {
  TiledMap map = TiledMap::Parse(kMap, "Map1.tmj");
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.tileheight, 32);
  // Asserted first, because at() throws on a missing key.
  ASSERT_TRUE(map.properties.count("changJingLevel"));
  EXPECT_EQ(map.properties.at("changJingLevel").AsInt(), 4);
  EXPECT_EQ(*map.properties.at("ChangJingID").AsString(), "Map1");
  const TiledLayer* zuDang = map.FindLayer("ZuDang");
  ASSERT_TRUE(zuDang);
  EXPECT_EQ(zuDang->data, (std::vector<uint32_t>{0, 2, 0, 0, 0, 3}));
  const TiledLayer* markers = map.FindLayer("ChuaXinDian");  // found inside its group
  ASSERT_TRUE(markers);
  ASSERT_EQ(markers->objects.size(), 1u);
  const TiledObject& o = markers->objects[0];
  EXPECT_EQ(o.id, 7);
  // The object's type is read from the "class" key; its "name" is empty.
  EXPECT_EQ(o.type, "ChuaXinDian");
  EXPECT_TRUE(o.point);
  EXPECT_EQ(*o.properties.at("leiXing").AsString(), "GuaiWu");
}

TEST(TiledMapTest, BrokenFilesSayWhichFileAndWhatIsWrong) {
  struct Case {
    std::string text;
    std::string says;
  } cases[] = {
      {"{\"width\": 3,\n  \"height\": ", "Map1.tmj: line 2: not valid JSON"},
      {"{\"layers\":\n " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "Map1.tmj: 2:65: nested deeper than 64 levels"},
      {R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "infinite": true, "layers": []})",
       "Map1.tmj: is an infinite map"},
      {R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [
          {"type": "tilelayer", "name": "Ground", "width": 3, "height": 2, "data": [1, 2]}]})",
       "Map1.tmj: layer \"Ground\" has 2 tiles for 3 x 2 cells"},
      {R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [
          {"type": "tilelayer", "name": "Ground", "width": 3, "height": 2, "encoding": "base64",
           "data": "AAAA"}]})",
       "Map1.tmj: layer \"Ground\" stores its tiles encoded"},
      {R"({"height": 2, "tilewidth": 32, "tileheight": 32, "layers": []})",
       "Map1.tmj: the map has no \"width\""},
      {R"({"width": 3, "height": 2, "tilewidth": 32, "tileheight": 32, "layers": [],
          "properties": [{"name": "changJingLevel", "type": "int", "value": "four"}]})",
       "Map1.tmj: the map property \"changJingLevel\" is not a whole number"},
      {R"({"width": "3", "height": 2, "tilewidth": 32, "tileheight": 32, "layers": []})",
       "Map1.tmj: the map \"width\" is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      TiledMap::Parse(c.text, "Map1.tmj");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const TiledError& e) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test; the message may go on after it.
      EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
    }
  }
  // A file that cannot be opened gives the same exception type as a broken one, so callers need a
  // single catch.
  EXPECT_THROW(TiledMap::Load("/nonexistent/Map9.tmj"), TiledError);
}

}  // namespace
}  // namespace engine
