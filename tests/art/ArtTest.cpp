/*
 * Checks generated pictures by how they relate to each other, with no stored reference images, so
 * the drawings may change as long as the relations hold. art::Make turns a path and an optional
 * ArtHint into an Image, and LookWords turns a name into the kind of words a hint can carry.
 * Unequal images show that an input matters; equal alpha masks show that only the colours changed.
 * One test goes through the engine::Resources singleton instead, where a PNG on disk competes with
 * the generated picture, and it resets that singleton at both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/CharacterRig.h"
#include "art/GameArt.h"
#include "art/ProceduralArt.h"
#include "engine/render/sdl/Resources.h"
#include "support/TestSupport.h"

using art::ArtHint;
using art::ArtShape;
using engine::Image;

namespace {
// Counts pixels with any alpha above 0, so half-transparent ones count as drawn.
int Opaque(const Image& img) {
  int n = 0;
  for (auto p : img.pixels) n += engine::AlphaOf(p) > 0;
  return n;
}
}  // namespace

// The added path stands for one with no drawing of its own, which must still give a picture. The
// set keeps one copy of equal pixel data, so three paths with two equal pictures would give 2
// instead of 3. A path listed twice in SamplePaths would fail the same way.
TEST(Art, EveryFamilyIsDeterministicNonEmptyAndDiffersByPath) {
  std::vector<std::string> paths = art::SamplePaths();
  paths.push_back("Some/Path/Nobody/Drew");
  std::set<std::vector<engine::Rgba>> distinct;
  for (const std::string& p : paths) {
    // Made twice so that anything random or left over from an earlier call shows up as a
    // difference.
    const Image a = art::Make(p), b = art::Make(p);
    EXPECT_EQ(a, b) << p;
    ASSERT_FALSE(a.Empty()) << p;
    EXPECT_GE(Opaque(a), 4) << p;
    EXPECT_GE(a.pivotX, 0) << p;
    EXPECT_LE(a.pivotY, a.height) << p;
    distinct.insert(a.pixels);
  }
  EXPECT_EQ(distinct.size(), paths.size()) << "two paths drew the same picture";
}

// Each comparison with `a` changes one input only: the shape, the tier, then the number in the
// path.
TEST(Art, HintsShapeAndTierIcons) {
  const ArtHint sword{ArtShape::Sword, 1}, potion{ArtShape::PotionRed, 1},
      rareSword{ArtShape::Sword, 5};
  const Image a = art::Make("ItemIcons/ItemIcon_1001", &sword);
  EXPECT_NE(a, art::Make("ItemIcons/ItemIcon_1001", &potion));
  EXPECT_NE(a, art::Make("ItemIcons/ItemIcon_1001", &rareSword));
  EXPECT_NE(a, art::Make("ItemIcons/ItemIcon_1002", &sword)) << "ids vary the colours";
  // Monsters of different numbers have different silhouettes, not just colours.
  std::set<std::vector<bool>> shapes;
  for (int id = 1; id <= 12; ++id) {
    const Image m = art::Make("GuaiWuSprites/Guai_" + std::to_string(id));
    std::vector<bool> mask;
    for (auto p : m.pixels) mask.push_back(engine::AlphaOf(p) > 0);
    // The mask is one flat row of pixels, so the two size bits help to tell apart pictures with
    // equal pixel counts: 20 by 18 and 18 by 20 both have 360 pixels, but only the second sets the
    // height bit.
    mask.push_back(m.width > 20), mask.push_back(m.height > 18);
    shapes.insert(mask);
    // The pivot lies on the bottom pixel row: 23 for a picture 24 high.
    EXPECT_FLOAT_EQ(m.pivotY, static_cast<float>(m.height - 1)) << "monsters stand on their feet";
  }
  EXPECT_EQ(shapes.size(), 12u);
}

// An equipment picture takes the place of, or lies over, the bare part, so both need the same
// width and the same horizontal pivot or the gear would sit sideways of the body. Heights may
// differ.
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
    const Image bare = art::Make(p.bare), worn = art::Make(p.equipped, &p.hint);
    EXPECT_EQ(bare.width, worn.width) << p.equipped;
    // Compares the pivot as a fraction of the width; on a picture 32 wide the tolerance is about a
    // third of a pixel.
    EXPECT_NEAR(bare.pivotX / bare.width, worn.pivotX / worn.width, 0.01) << p.equipped;
  }
  EXPECT_NE(art::FindRigLayer("Shou_L"), nullptr);
  EXPECT_LT(art::FindRigLayer("Shen")->order, art::FindRigLayer("Tou")->order);
  // The three eye pictures of a style differ (open, half, closed).
  EXPECT_NE(art::Make("PlayerSprite/YanJing_3_00"), art::Make("PlayerSprite/YanJing_3_01"));
  EXPECT_NE(art::Make("PlayerSprite/YanJing_3_01"), art::Make("PlayerSprite/YanJing_3_02"));
}

TEST(Art, APngUnderTheArtRootWinsAndPathsStayInsideIt) {
  testsupport::TempDir dir;
  engine::Resources::ResetInstance();
  engine::Resources& res = engine::Resources::Instance();
  res.SetPictureMaker(&art::Picture);
  // The 3 by 2 size is the marker: a width of 3 later means that the picture came from a file.
  Image red(3, 2);
  for (auto& p : red.pixels) p = engine::MakeRgba(255, 0, 0);
  std::filesystem::create_directories(dir.Path() / "art/GuaiWuSprites");
  ASSERT_TRUE(engine::SavePng(red, dir.Path() / "art/GuaiWuSprites/Guai_3.png"));
  // This file really exists one level above the art root, so a lookup that followed "../outside"
  // would find it. Without it the two checks on that path would pass for lack of a file.
  ASSERT_TRUE(engine::SavePng(red, dir.Path() / "outside.png"));
  res.SetArtRoot(dir.Path() / "art");
  const Image& got = res.Picture("GuaiWuSprites/Guai_3");
  EXPECT_EQ(got.width, 3);
  EXPECT_EQ(got.pixels, red.pixels);
  // No file exists for this number, so the picture maker set above has to supply it.
  EXPECT_EQ(res.Picture("GuaiWuSprites/Guai_4"), art::Make("GuaiWuSprites/Guai_4"));
  EXPECT_FALSE(res.HasOverride("../outside"));
  EXPECT_NE(res.Picture("../outside").width, 3);

  // Exported pictures read back as they were made.
  EXPECT_EQ(engine::ExportArt({"Props/Tree_0", "../escape"}, dir.Path() / "export"), 1);
  auto back = engine::LoadPng(dir.Path() / "export/Props/Tree_0.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels, art::Make("Props/Tree_0").pixels);
  // Leaves no singleton behind that still points into this test's temporary folder.
  engine::Resources::ResetInstance();
}

// The words come out in a fixed order, body before palette, gear and size, whatever their order in
// the name: "Giant Cave Spider" gives "spider stone big". A name without a body can still give a
// palette word, and one with no known word gives an empty string.
TEST(ArtLooks, ANameSaysItsBodyPaletteGearAndSize) {
  const std::pair<const char*, const char*> cases[] = {
      {"Grey Wolf", "wolf grey"},
      {"Skeleton Archer", "skeleton bow"},
      {"Goblin Slinger", "goblin sling"},
      {"Bog Troll", "troll swamp"},
      {"Stonehide Tortoise", "tortoise stone"},      // a palette word may start a word
      {"Cultist Pyromancer", "cultist fire staff"},  // the last body word wins
      {"Werewolves", "wolf"},                        // plurals and endings of a body word
      {"Giant Cave Spider", "spider stone big"},
      {"Goblin King", "goblin crown"},
      {"Frost Wraith", "ghost frost"},
      {"Elven Archer", "bandit bow"},  // a lone archer is a person
      {"Iron Vein", "iron"},
      {"Entrance Keeper", ""},  // "ent" is a whole word only
  };
  for (auto [name, look] : cases) EXPECT_EQ(art::LookWords(name), look) << name;
  EXPECT_TRUE(art::HasBody("wolf frost"));
  // The body has to be the first word; "wolf" in second place does not count.
  EXPECT_FALSE(art::HasBody("frost wolf"));
  EXPECT_GE(art::BodyNames().size(), 25u);
}

TEST(ArtLooks, EveryBodyHasItsOwnSilhouetteAndWordsChangeWhatTheySay) {
  // The path, shape and tier stay the same, so any difference between two pictures comes from the
  // words.
  auto look = [](const std::string& words) {
    const ArtHint hint{ArtShape::Generic, 1, words};
    return art::Make("GuaiWuSprites/Guai_1", &hint);
  };
  auto mask = [](const Image& m) {
    std::vector<bool> bits{m.width > 0};
    for (auto p : m.pixels) bits.push_back(engine::AlphaOf(p) > 0);
    bits.push_back(m.width % 7 == 0);
    // The size is packed into one number, 24 by 20 giving 24020, which is unique while heights
    // stay below 1000. Only alpha enters the bits, so colours never affect the mask.
    return std::make_pair(m.width * 1000 + m.height, bits);
  };
  std::set<std::pair<int, std::vector<bool>>> shapes;
  for (const std::string& body : art::BodyNames()) {
    const Image m = look(body);
    EXPECT_FLOAT_EQ(m.pivotY, static_cast<float>(m.height - 1)) << body << " stands on its feet";
    EXPECT_GT(m.pivotX, 0) << body;
    EXPECT_LT(m.pivotX, m.width) << body;
    shapes.insert(mask(m));
  }
  EXPECT_EQ(shapes.size(), art::BodyNames().size());

  const Image wolf = look("wolf");
  EXPECT_EQ(mask(look("wolf frost")), mask(wolf)) << "a palette recolours the same body";
  EXPECT_NE(look("wolf frost"), wolf);
  EXPECT_EQ(look("wolf nonsense"), wolf) << "unknown words are skipped";
  EXPECT_GT(look("wolf big").width, wolf.width);
  EXPECT_LT(look("wolf small").width, wolf.width);
  // Measured against the big wolf, not the plain one: a crown that merely enlarged the body to the
  // big size would fail here.
  EXPECT_GT(look("wolf crown").height, look("wolf big").height) << "a crown on top";
  EXPECT_NE(look("skeleton bow"), look("skeleton")) << "gear in the hand";
  EXPECT_EQ(look("skeleton sword"), look("skeleton")) << "a skeleton holds a sword anyway";
  // A look beats the number: the same look on two paths draws the same monster.
  const ArtHint wolfHint{ArtShape::Generic, 1, "wolf"};
  EXPECT_EQ(art::Make("GuaiWuSprites/Guai_9", &wolfHint), wolf);
}

// The path and tier are fixed. The first check keeps the word and changes the shape; the others
// keep the shape and change the word.
TEST(ArtLooks, AGatherableShowsItsKindAndItsNamesColour) {
  auto spot = [](ArtShape shape, const char* words) {
    const ArtHint hint{shape, 1, words};
    return art::Make("CaiJiWu/CaiJi_3101", &hint);
  };
  EXPECT_NE(spot(ArtShape::Herb, "blood"), spot(ArtShape::Fish, "blood"));
  EXPECT_NE(spot(ArtShape::Herb, "blood"), spot(ArtShape::Herb, "moon"));
  EXPECT_NE(spot(ArtShape::Ore, "gold"), spot(ArtShape::Ore, "copper"));
  EXPECT_NE(spot(ArtShape::Fish, "water"), spot(ArtShape::Fish, "swamp"));
}
