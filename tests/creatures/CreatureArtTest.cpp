/*
 * Checks the drawn art against the real content tables: monsters by their look and their finished
 * pixels, gatherables by the shape hinted for their path. The fixture loads the tables and
 * installs the creature art afresh for each test. The tests then walk the table rows, build the
 * picture path from a row's number and ask the art code what it would draw there.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/GameArt.h"
#include "creatures/art/CreatureArt.h"
#include "data/ExcelDataManager.h"
#include "support/TestSupport.h"

namespace {

class CreatureArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both singletons are dropped first, so nothing from an earlier test is left, and the tables
    // are loaded before the creature art is installed.
    ExcelDataManager::ResetInstance();
    art::GameArt::ResetInstance();
    ExcelDataManager::Instance().Load(testsupport::RealContent());
    creatureart::InstallCreatureArt();
  }
  void TearDown() override {
    // Dropped again so that later tests in the same process do not find the real content or its
    // art.
    art::GameArt::ResetInstance();
    ExcelDataManager::ResetInstance();
  }
};

}  // namespace

// The shipped content: every monster kind is drawn as the body its table row names, and no
// two kinds share a picture.
TEST_F(CreatureArtTest, EveryShippedMonsterKindHasABodyAndAPictureOfItsOwn) {
  // Keyed by the pixels themselves, with the first monster that produced them as the value. On a
  // duplicate, emplace leaves the entry alone and returns it, so the message can name both
  // monsters.
  std::map<std::vector<engine::Rgba>, int32_t> pictures;
  for (const tables::MonstersDate& row :
       ExcelDataManager::Instance().GetList<tables::MonstersDate>()) {
    const std::string look = creatureart::MonsterLook(row);
    EXPECT_TRUE(art::HasBody(look))
        << "monster " << row.ID() << " (look \"" << look
        << "\"): its English name names no body the art knows; give it a Look";
    const std::string path = "GuaiWuSprites/Guai_" + std::to_string(row.ID());
    ASSERT_TRUE(creatureart::HintFor(path).has_value()) << path;
    const auto [it, fresh] = pictures.emplace(art::Picture(path).pixels, row.ID());
    EXPECT_TRUE(fresh) << "monsters " << it->second << " and " << row.ID()
                       << " look the same; tell them apart with a palette word in a Look";
  }
  // An empty table would skip the loop and pass unnoticed.
  EXPECT_FALSE(pictures.empty());
  EXPECT_FALSE(creatureart::HintFor("GuaiWuSprites/Guai_999999").has_value());
}

TEST_F(CreatureArtTest, ShippedNamesPickTheirBodies) {
  const ExcelDataManager& data = ExcelDataManager::Instance();
  // On the shipped names: the goblin slinger is no wolf, the grey wolf no skeleton.
  std::map<std::string, std::string> byName;
  for (const tables::MonstersDate& row : data.GetList<tables::MonstersDate>()) {
    const tables::TextData* name = data.Get<tables::TextData>("GName_" + std::to_string(row.ID()));
    // Rows that share an English name overwrite each other, so the last one's look is kept.
    if (name) byName[name->English()] = creatureart::MonsterLook(row);
  }
  // The first entry spells out std::pair to fix the element type; the bare braces after it could
  // not be deduced alone.
  for (auto [name, body] : {std::pair{"Goblin Slinger", "goblin"},
                            {"Grey Wolf", "wolf"},
                            {"Skeleton Archer", "skeleton"},
                            {"Moss Slime", "slime"}}) {
    if (!byName.count(name)) continue;  // the content may have renamed it
    // Only the start is compared, because a look may carry further words, such as a palette, after
    // the body.
    EXPECT_TRUE(byName[name].starts_with(body)) << name << ": " << byName[name];
  }
}

// A gatherable is drawn as what its map lists it as, whatever its number.
TEST_F(CreatureArtTest, GatherablesAreDrawnAsTheKindTheirMapListsThemAs) {
  int checked = 0;
  for (const tables::Map& map : ExcelDataManager::Instance().GetList<tables::Map>()) {
    // The parameter is generic so that one check serves all three spawn lists. A failed
    // ASSERT_TRUE leaves only this lambda, so the remaining lists and maps are still checked.
    auto expect = [&](const auto& spawns, art::ArtShape shape) {
      for (const auto& s : spawns) {
        const auto hint = creatureart::HintFor("CaiJiWu/CaiJi_" + std::to_string(s.id));
        ASSERT_TRUE(hint.has_value()) << s.id;
        EXPECT_EQ(hint->shape, shape) << "gatherable " << s.id << " on " << map.ID();
        ++checked;
      }
    };
    expect(map.Kuang(), art::ArtShape::Ore);
    expect(map.Cao(), art::ArtShape::Herb);
    expect(map.Yu(), art::ArtShape::Fish);
  }
  // Guards against passing when no map lists a gatherable.
  EXPECT_GT(checked, 0);
}
