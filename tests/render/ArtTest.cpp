/*
 * Tests the pictures the engine draws from a path, and the loading of PNG files that replace them.
 * The drawing tests call the generator directly and compare pixels, silhouettes, sizes and pivots.
 * The last test goes through the resource singleton with a temporary art folder, then exports a
 * picture and loads it again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/CharacterRig.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Resources.h"
#include "support/TestSupport.h"

using engine::ArtHint;
using engine::ArtShape;
using engine::Image;

namespace {
// Counts pixels with any alpha at all, so half-transparent ones are included.
int Opaque(const Image& img) {
  int n = 0;
  for (auto p : img.pixels) n += engine::AlphaOf(p) > 0;
  return n;
}
}  // namespace

// Drawing each path twice must give equal images, and a path that no family knows must still give
// a picture. The set drops equal pixel lists, so two paths with the same picture make it smaller
// than the path list.
TEST(Art, EveryFamilyIsDeterministicNonEmptyAndDiffersByPath) {
  std::vector<std::string> paths = engine::art::SamplePaths();
  paths.push_back("Some/Path/Nobody/Drew");
  std::set<std::vector<engine::Rgba>> distinct;
  for (const std::string& p : paths) {
    const Image a = engine::art::Make(p), b = engine::art::Make(p);
    EXPECT_EQ(a, b) << p;
    ASSERT_FALSE(a.Empty()) << p;
    EXPECT_GE(Opaque(a), 4) << p;
    EXPECT_GE(a.pivotX, 0) << p;
    EXPECT_LE(a.pivotY, a.height) << p;
    distinct.insert(a.pixels);
  }
  EXPECT_EQ(distinct.size(), paths.size()) << "two paths drew the same picture";
}

TEST(Art, HintsShapeAndTierIcons) {
  const ArtHint sword{ArtShape::Sword, 1}, potion{ArtShape::PotionRed, 1},
      rareSword{ArtShape::Sword, 5};
  // The same path is drawn with another shape and with another tier, and the same hint with
  // another id; each change alone must alter the picture.
  const Image a = engine::art::Make("ItemIcons/ItemIcon_1001", &sword);
  EXPECT_NE(a, engine::art::Make("ItemIcons/ItemIcon_1001", &potion));
  EXPECT_NE(a, engine::art::Make("ItemIcons/ItemIcon_1001", &rareSword));
  EXPECT_NE(a, engine::art::Make("ItemIcons/ItemIcon_1002", &sword)) << "ids vary the colours";
  // Monsters of different numbers have different silhouettes, not just colours.
  std::set<std::vector<bool>> shapes;
  for (int id = 1; id <= 12; ++id) {
    const Image m = engine::art::Make("GuaiWuSprites/Guai_" + std::to_string(id));
    std::vector<bool> mask;
    // Keeps just whether a pixel is visible, so two monsters that differ in colour alone would
    // give the same mask and lower the count of twelve.
    for (auto p : m.pixels) mask.push_back(engine::AlphaOf(p) > 0);
    // The flat mask does not say how wide its rows are, so two bits about the picture's size are
    // added to it.
    mask.push_back(m.width > 20), mask.push_back(m.height > 18);
    shapes.insert(mask);
    EXPECT_FLOAT_EQ(m.pivotY, static_cast<float>(m.height - 1)) << "monsters stand on their feet";
  }
  EXPECT_EQ(shapes.size(), 12u);
}

TEST(Art, BodyPartsAndEquipmentLayersShareSizesSoTheyLineUp) {
  const ArtHint armour{ArtShape::Armor, 2}, helmet{ArtShape::Helmet, 2},
      gloves{ArtShape::Gloves, 2}, boots{ArtShape::Boots, 2};
  struct Pair {
    const char* bare;
    std::string equipped;
    ArtHint hint;
  } pairs[] = {{"PlayerSprite/Shen_0", "ZhuangBeiSprite/ZB_2001", armour},
               {"PlayerSprite/TouFa_0", "ZhuangBeiSprite/ZB_2002", helmet},
               {"PlayerSprite/Shou_0", "ZhuangBeiSprite/ZB_2003", gloves},
               {"PlayerSprite/Jiao_L_0", "ZhuangBeiSprite/ZB_2004_L", boots}};
  for (const Pair& p : pairs) {
    const Image bare = engine::art::Make(p.bare), worn = engine::art::Make(p.equipped, &p.hint);
    EXPECT_EQ(bare.width, worn.width) << p.equipped;
    // The pivot is compared as a share of the width: 10 of 20 gives 0.5. A layer that is off by
    // more than 0.01 would sit beside the body part it covers.
    EXPECT_NEAR(bare.pivotX / bare.width, worn.pivotX / worn.width, 0.01) << p.equipped;
  }
  EXPECT_NE(engine::FindRigLayer("Shou_L"), nullptr);
  EXPECT_LT(engine::FindRigLayer("Shen")->order, engine::FindRigLayer("Tou")->order);
  // The three eye pictures of a style differ (open, half, closed).
  EXPECT_NE(engine::art::Make("PlayerSprite/YanJing_3_00"),
            engine::art::Make("PlayerSprite/YanJing_3_01"));
  EXPECT_NE(engine::art::Make("PlayerSprite/YanJing_3_01"),
            engine::art::Make("PlayerSprite/YanJing_3_02"));
}

TEST(Art, APngUnderTheArtRootWinsAndPathsStayInsideIt) {
  testsupport::TempDir dir;
  // The art root belongs to a singleton, so it is reset here and again at the end to keep this
  // folder out of other tests.
  engine::Resources::ResetInstance();
  engine::Resources& res = engine::Resources::Instance();
  Image red(3, 2);
  for (auto& p : red.pixels) p = engine::MakeRgba(255, 0, 0);
  std::filesystem::create_directories(dir.Path() / "art/GuaiWuSprites");
  ASSERT_TRUE(engine::SavePng(red, dir.Path() / "art/GuaiWuSprites/Guai_3.png"));
  // This file really exists one level above the art root, so the refusal of "../outside" below
  // comes from the path and not from a missing file.
  ASSERT_TRUE(engine::SavePng(red, dir.Path() / "outside.png"));
  res.SetArtRoot(dir.Path() / "art");
  const Image& got = res.Picture("GuaiWuSprites/Guai_3");
  EXPECT_EQ(got.width, 3);
  EXPECT_EQ(got.pixels, red.pixels);
  // No PNG was written for this number, so the generated picture is used.
  EXPECT_EQ(res.Picture("GuaiWuSprites/Guai_4"), engine::art::Make("GuaiWuSprites/Guai_4"));
  EXPECT_FALSE(res.HasOverride("../outside"));
  EXPECT_NE(res.Picture("../outside").width, 3);

  // Exported pictures read back as they were made.
  EXPECT_EQ(engine::ExportArt({"Props/Tree_0", "../escape"}, dir.Path() / "export"), 1);
  // Of the two paths given to the export just one was written, since "../escape" leads out of the
  // target folder.
  auto back = engine::LoadPng(dir.Path() / "export/Props/Tree_0.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels, engine::art::Make("Props/Tree_0").pixels);
  engine::Resources::ResetInstance();
}
