#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayerRenderer.h"
#include "world/MapArt.h"
#include "world/MapFile.h"

namespace {

// A 4x3 map stored from the bottom row: a house block of 2x2 at the bottom left, a river
// cell, a rock blocking grass, flowers.
MapFile SmallMap() {
  MapFile m;
  m.ChangJingID = "Map1";
  m.width = 4;
  m.height = 3;
  m.tileSize = 32;
  // bottom row first
  m.layers.push_back({"Ground",
                      {8, 8, 1, 5,   //
                       8, 8, 10, 5,  //
                       3, 3, 1, 5}});
  m.blocked = {1, 1, 0, 1,  //
               1, 1, 0, 1,  //
               0, 0, 1, 1};
  return m;
}

TEST(MapArt, EveryTileIdOfTheShippedMapsHasAPicture) {
  for (uint32_t id = 1; id <= 16; ++id) EXPECT_FALSE(mapart::TilePath(id).empty()) << id;
  EXPECT_EQ(mapart::TilePath(0), "");
  EXPECT_EQ(mapart::TilePath(99), "");
  EXPECT_EQ(mapart::TilePath(1), "Tiles/Grass_*");
  EXPECT_EQ(mapart::TilePath(3), "Tiles/Path_*");
  EXPECT_EQ(mapart::TilePath(5), "Tiles/Water_*");
  EXPECT_EQ(mapart::TilePath(11), "Tiles/Wall_*");
}

TEST(MapArt, GroundIsDrawnFromTheBottomRowWithHousesAndObstacleProps) {
  engine::Runtime rt;
  const MapFile map = SmallMap();
  mapart::AddMapArt(rt.StartScene(), map);

  auto tiles = rt.FindComponents<engine::TileLayerRenderer>(true);
  ASSERT_EQ(tiles.size(), 1u);
  const engine::TileLayerRenderer& t = *tiles[0];
  EXPECT_TRUE(t.bottomUp);
  EXPECT_EQ(t.sortingLayer, engine::sorting::kGround);
  // Counted from the top: the top row is the path row stored last.
  EXPECT_EQ(t.At(0, 0), 3);
  EXPECT_EQ(t.At(3, 2), 5);
  EXPECT_EQ(t.At(0, 2), 8);
  EXPECT_EQ(t.TopLeft().y, 96.0f);

  int houses = 0, obstacles = 0, flowers = 0;
  for (auto* s : rt.FindComponents<engine::SpriteRenderer>(true)) {
    const std::string& p = s->Path();
    if (p.rfind("Props/House_", 0) == 0) {
      ++houses;
      EXPECT_FLOAT_EQ(s->GetObject().Position().x, 32.0f) << "centred on its block";
    } else if (p.rfind("Props/Flowers_", 0) == 0) {
      ++flowers;
      EXPECT_EQ(s->SortingLayer(), engine::sorting::kDecal);
    } else {
      ++obstacles;
      // The only blocked open cell is the grass at (2, 2).
      EXPECT_NEAR(s->GetObject().Position().x, 80.0f, 0.01f) << p;
      EXPECT_GT(s->GetObject().Position().y, 64.0f) << p;
    }
  }
  EXPECT_EQ(houses, 1);
  EXPECT_EQ(flowers, 1);
  EXPECT_EQ(obstacles, 1);
}

TEST(MapArt, TheTownIsLitMoreThanTheFields) {
  const engine::Color town = mapart::AmbientFor("Map0");
  for (const char* field : {"Map1", "Map2"}) {
    const engine::Color f = mapart::AmbientFor(field);
    EXPECT_GT(town.r + town.g + town.b, 2 * (f.r + f.g + f.b)) << field;
  }
}

}  // namespace
