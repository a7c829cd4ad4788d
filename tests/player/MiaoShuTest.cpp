/*
 * Tests the description lines of items and of single magic properties, with their colour tags. An
 * item builds its lines in GetMiaoShu from its table row, its own record and the current player,
 * and MiaoShu returns the result. Level, strength, class and durability therefore affect both the
 * text and IsNoUse, and after changing one of them the tests call GetMiaoShu again before reading.
 * Blue marks a gain, white a lowered value and red an unmet need or a loss.
 */
#include "PlayerWorld.h"
#include "items/GetColor.h"
#include "items/MagicClass.h"
#include "player/PlayerItemMiaoShu.h"
#include "player/PlayerManager.h"
#include "save/PlayerDate.h"

namespace playertest {
namespace {

constexpr int32_t kRuneBlade = 1500;  // needs level 12 and strength 40, three sockets
constexpr int32_t kMageHat = 1501;    // class 5 only
constexpr int32_t kEgg = 1502;        // hatches after 10 s
constexpr int32_t kElixir = 1503;     // two effects
constexpr int32_t kThorns = 1504;     // poison and thorn damage

// Ids of the affix rows loaded in SetUp, counted up from 1. The type is unscoped so that the names
// can stand directly in lists of int32_t.
enum Affix : int32_t {
  kReduce10 = 1,
  kAddMin3,
  kFire3to7,
  kTakeDamage0,
  kRtakeDamage20,
  kTakeDefense10,
  kRtakeDefense10,
  kAddBlock5,
  kTakeSpeed20,
};

const std::string kBlue = "<color=#4169e0>";
const std::string kWhite = "<color=#ffffff>";
const std::string kRed = "<color=#ff0000>";
const std::string kEnd = "</color>";

class MiaoShuTest : public PlayerWorld {
 public:
  // Designated initializers must follow the order in which the fields are declared; fields left
  // out keep their defaults. In the text keys the number after AffLeiXingName_ is that of the
  // affix kind, for example 17 for AddFireDamage.
  void SetUp() override {
    LoadTables(
        {
            {.id = kRuneBlade,
             .leiXing = 9,
             .nLevel = 12,
             .nStr = 40,
             .damageMin = 2,
             .damageMax = 5,
             .speed = 1.5f,
             .naiJiu = 30,
             .kongMax = 3},
            {.id = kMageHat, .leiXing = 100, .zhuanShuID = 5},
            {.id = kEgg, .leiXing = 111, .naiJiu = 5, .fuHuaTimeMax = 10.0f},
            {.id = kElixir,
             .leiXing = 1000,
             .counstMax = 5,
             .effect = R"([{"id":0,"c":40},{"id":1,"c":15}])"},
            {.id = kThorns,
             .leiXing = 9,
             .damageMin = 1,
             .damageMax = 2,
             .damageDMin = 4,
             .damageDMax = 6,
             .damageTMin = 7,
             .damageTMax = 9},
        },
        {
            {kReduce10, "TakeRequirementReduction", 10, 0, "Take"},
            {kAddMin3, "AddMinDamage", 3},
            {kFire3to7, "AddFireDamage", 3, 7, "Add", "AC"},
            {kTakeDamage0, "TakeDamage", 0, 0, "Take"},
            {kRtakeDamage20, "RtakeDamage", 20, 0, "Rtake"},
            {kTakeDefense10, "TakeDefense", 10, 0, "Take"},
            {kRtakeDefense10, "RtakeDefense", 10, 0, "Rtake"},
            {kAddBlock5, "AddBlock", 5},
            {kTakeSpeed20, "TakeAttackSpeed", 20, 0, "Take"},
        },
        {"ItemName_1500,Rune Blade,,,,", "ItemName_1502,Egg,,,,", "ItemName_1502_1,Hatchling,,,,",
         "ItemLeiXing_9,Sword,,,,", "ItemLeiXing_105,Belt,,,,",
         "AffLeiXingName_75,Requirements,,,,", "AffLeiXingName_6,Min damage,,,,",
         "AffLeiXingName_17,Fire damage,,,,", "AffLeiXingName_109,Damage taken,,,,",
         "ZhuanYong_5,Mage only,,,,", "ItemXGName_0,Heal,,,,", "ItemXGName_1,Mana,,,,"});
  }

  // A record with prefixes and suffixes, the sockets rolled, at full durability.
  ItemPtr Rolled(int32_t id, std::vector<int32_t> prefixes, std::vector<int32_t> suffixes,
                 int32_t kongRandom = 0) {
    auto record = std::make_shared<ItemsData>();
    record->ItemID = id;
    record->XiYouDu = 5;
    record->ShuLiang = 1;
    record->GuiShuID = 1;
    record->DefenseRandom = 100;
    record->KongRandom = kongRandom;
    // The affix lists are optional in the record and have to exist before anything is pushed into
    // them.
    record->AffixesDatas_Q.emplace();
    record->AffixesDatas_H.emplace();
    for (int32_t a : prefixes) record->AffixesDatas_Q->push_back(AffixeData{a, {0}, {0}});
    for (int32_t a : suffixes) record->AffixesDatas_H->push_back(AffixeData{a, {0}, {0}});
    auto item = std::make_shared<ItemClass>(record);
    // The maximum is known only once the item exists. Item and record are shared, so setting it
    // here is enough, but the lines must then be built again to show it.
    record->NaiJiu = item->NaiJiuMax();
    item->GetMiaoShu();
    return item;
  }

  // The first line that starts with `label`, or "".
  static std::string Line(const ItemClass& item, const std::string& label) {
    for (const std::string& line : item.MiaoShu()) {
      // The label may stand anywhere in the line. This matters because coloured lines begin with a
      // tag and the speed line begins with the kind, as in "Sword - Speed: 1.5".
      if (line.find(label) != std::string::npos) return line;
    }
    return {};
  }
};

TEST_F(MiaoShuTest, ARareWeaponListsItsLinesInOrderAndTellsWhetherItCanBeUsed) {
  Start(10);
  // The 10% reduction turns level 12 into 10.8 and strength 40 into 36. A level 10 player with
  // strength 30 meets neither, hence the two red lines and IsNoUse. The flat 3 raises only the
  // minimum damage, 2 to 5, and a socket roll of 100 gives all three sockets.
  ItemPtr blade = Rolled(kRuneBlade, {kReduce10, kAddMin3}, {kFire3to7}, 100);
  EXPECT_EQ(blade->ItemName(), "Rune Blade");
  EXPECT_EQ(blade->ItemSprite(), "ItemIcons/ItemIcon_1500");
  // Compares the whole list, so the order is checked too: base values, needs, kind and speed,
  // prefixes, suffixes, sockets.
  EXPECT_EQ(blade->MiaoShu(), (std::vector<std::string>{
                                  "One-hand damage: " + kBlue + "5 - 5" + kEnd,
                                  "Durability: 30 / 30",
                                  kRed + "Level needed: 10.8" + kEnd,
                                  kRed + "Strength needed: 36" + kEnd,
                                  "Sword - Speed: 1.5",
                                  kBlue + "+10% Requirements" + kEnd,
                                  kBlue + "+3 Min damage" + kEnd,
                                  kBlue + "+3-7 Fire damage" + kEnd,
                                  kBlue + "Sockets: 3" + kEnd,
                              }));
  EXPECT_TRUE(blade->IsNoUse());

  // Level 11 and strength 36 meet the reduced needs of 10.8 and 36.
  PM().GetPlayerDate().SetPlayerLevel(11);
  // 30 base strength + 6 = 36, exactly the need, which is enough.
  PM().GetPlayerDate().SetStr_Add(6);
  // Builds the lines again for the changed player; both needs lose their red tag.
  blade->GetMiaoShu();
  EXPECT_EQ(blade->MiaoShu()[2], "Level needed: 10.8");
  EXPECT_EQ(blade->MiaoShu()[3], "Strength needed: 36");
  EXPECT_FALSE(blade->IsNoUse());
}

TEST_F(MiaoShuTest, DamageDefenceBlockAndSpeedShowTheirBonuses) {
  Start(1);
  struct Case {
    const char* name;
    ItemPtr item;
    std::string label;
    std::string line;
  };
  // Make leaves the lines ready, so the player must be started before this table is built. Its
  // last argument is the durability, 0 for the broken sword. Percentages work on the base value
  // and damage drops the fraction: 20% off 2 - 5 is 1.6 - 4, shown as 1 - 4. Speed is divided
  // instead, 1.5 / 1.2 = 1.25.
  const Case cases[] = {
      {"no bonus, no tags", Make(kSword), "damage", "One-hand damage: 2 - 5"},
      {"a zero percent keeps the factor at 1", Make(kSword, 1, {kTakeDamage0}), "damage",
       "One-hand damage: 2 - 5"},
      {"a flat bonus in blue", Make(kSword, 1, {kAddMin3}), "damage",
       "One-hand damage: " + kBlue + "5 - 5" + kEnd},
      {"lowered only by a take-away: white", Make(kSword, 1, {kRtakeDamage20}), "damage",
       "One-hand damage: " + kWhite + "1 - 4" + kEnd},
      {"two-handed melee", Make(kAxe2H), "damage", "Two-hand damage: 10 - 20"},
      {"two-handed ranged", Make(kBow), "ranged", "Two-hand ranged: 3 - 6"},
      {"a broken weapon deals 1 - 1", Make(kSword, 1, {}, 0), "damage", "One-hand damage: 1 - 1"},
      {"plain defence", Make(kHelmet), "Defence", "Defence: 10"},
      {"raised defence", Make(kHelmet, 1, {kTakeDefense10}), "Defence",
       "Defence: " + kBlue + "11" + kEnd},
      {"lowered defence", Make(kHelmet, 1, {kRtakeDefense10}), "Defence",
       "Defence: " + kWhite + "9" + kEnd},
      {"plain block", Make(kShield), "Block", "Block: 20%"},
      {"raised block", Make(kShield, 1, {kAddBlock5}), "Block", "Block: " + kBlue + "25%" + kEnd},
      {"plain speed", Make(kSword), "Speed", "Sword - Speed: 1.5"},
      {"changed speed in two decimals", Make(kSword, 1, {kTakeSpeed20}), "Speed",
       "Sword - Speed: " + kBlue + "1.25" + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Line(*c.item, c.label), c.line);
  }
}

TEST_F(MiaoShuTest, DurabilityClassAndKindLines) {
  Start(1);
  // Durability 0 turns the line red and makes the item unusable, here a helmet with a maximum of
  // 20.
  ItemPtr broken = Make(kHelmet, 1, {}, 0);
  EXPECT_EQ(Line(*broken, "Durability"), kRed + "Durability: 0 / 20" + kEnd);
  EXPECT_TRUE(broken->IsNoUse());
  EXPECT_EQ(Line(*Make(kRing), "Durability"), "");  // no durability, no line

  ItemPtr hat = Make(kMageHat);
  EXPECT_EQ(Line(*hat, "Mage"), kRed + "(Mage only)" + kEnd);
  EXPECT_TRUE(hat->IsNoUse());
  // Class 5 is the one the hat asks for; once the lines are rebuilt the text stays but the red tag
  // goes.
  PM().GetPlayerDate().ZhiYeID = 5;
  hat->GetMiaoShu();
  EXPECT_EQ(Line(*hat, "Mage"), "(Mage only)");
  EXPECT_FALSE(hat->IsNoUse());

  EXPECT_EQ(Make(kBelt6)->MiaoShu().back(), "Cells: 6");
  EXPECT_EQ(Make(kOre)->MiaoShu(), (std::vector<std::string>{"Material"}));
  EXPECT_EQ(Make(kGem)->MiaoShu(), (std::vector<std::string>{"Socketable"}));
  // The two effect entries are looked up by id, 0 for Heal and 1 for Mana, and joined into one
  // line with a comma and no space.
  EXPECT_EQ(Make(kElixir)->MiaoShu(),
            (std::vector<std::string>{"Consumable", "Heal: 40,Mana: 15"}));
}

// All three classes look at the same weapon. Class 5 also sees its poison range and class 7 its
// thorn range, while class 1 gets the plain damage line alone.
TEST_F(MiaoShuTest, ClassSpecificDamageLines) {
  struct Case {
    int32_t zhiYe;
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{1, {"One-hand damage: 1 - 2"}}, Case{5, {"One-hand damage: 1 - 2", "Poison: 4 - 6"}},
        Case{7, {"One-hand damage: 1 - 2", "Thorns: 7 - 9"}}}) {
    SCOPED_TRACE(c.zhiYe);
    StartFresh(1);
    // Set before Make, which builds the lines for the class the player has at that moment.
    PM().GetPlayerDate().ZhiYeID = c.zhiYe;
    EXPECT_EQ(Make(kThorns)->MiaoShu(), c.lines);
  }
}

TEST_F(MiaoShuTest, AnEggShowsItsIncubationUntilItHatches) {
  Start(1);
  ItemPtr egg = Make(kEgg);
  // 2.5 of the 10 seconds have passed, so the item still counts as an egg and shows its progress.
  egg->ItemsData()->FuHuaTime = 2.5f;
  egg->GetMiaoShu();
  EXPECT_EQ(egg->ItemName(), "Egg");
  EXPECT_EQ(egg->MiaoShu(),
            (std::vector<std::string>{"Satiety: 5 / 5", "Egg", "Incubation: 2.5/10"}));
  // Reaching the maximum exactly is enough to hatch. Name and sprite then use the keys ending in
  // _1, and a single "Pet" line replaces the kind and incubation lines.
  egg->ItemsData()->FuHuaTime = 10.0f;
  egg->GetMiaoShu();
  EXPECT_EQ(egg->ItemName(), "Hatchling");
  EXPECT_EQ(egg->ItemSprite(), "ItemIcons/ItemIcon_1502_1");
  EXPECT_EQ(egg->MiaoShu(), (std::vector<std::string>{"Satiety: 5 / 5", "Pet"}));
}

TEST_F(MiaoShuTest, MagicPropertyLines) {
  // Level 4 matters for the "per level" case, where 2 * 4 = 8.
  Start(4);
  struct Case {
    const char* name;
    MagicClass magic;
    std::string line;
  };
  // The second string chooses how the two amounts are used. "AC" shows them as a range, 3-7; "LV"
  // multiplies the first by the player's level and ignores the 9; "AB" with "Rem" adds them, 4 + 1
  // = 5. With a skill set, the second amount becomes the skill level, Lv:3. "Take" and "Rtake" add
  // a percent sign, and "Rtake" and "Rem" give a red line with a minus.
  const Case cases[] = {
      {"a range",
       {0, AffixesLeiXing::AddFireDamage, "Add", "AC", 3, 7, 0.0f, 0},
       kBlue + "+3-7 Fire damage" + kEnd},
      {"taken away in percent",
       {0, AffixesLeiXing::RtakeDamage, "Rtake", "AB", 10, 0, 0.0f, 0},
       kRed + "-10% Damage taken" + kEnd},
      {"removed, flat",
       {0, AffixesLeiXing::RtakeDamage, "Rem", "AB", 4, 1, 0.0f, 0},
       kRed + "-5 Damage taken" + kEnd},
      {"per level",
       {0, AffixesLeiXing::AddMinDamage, "Add", "LV", 2, 9, 0.0f, 0},
       kBlue + "+8 Min damage" + kEnd},
      {"with a duration",
       {0, AffixesLeiXing::AddFireDamage, "Take", "SP", 6, 1, 2.5f, 0},
       kBlue + "+6% Fire damage, lasts 2.5 s" + kEnd},
      {"with a skill",
       {0, AffixesLeiXing::AddMinDamage, "Add", "SP", 1, 3, 0.0f, 12},
       kBlue + "+1 Min damage(Lv:3)" + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerItemMiaoShu::GetAffNeiRong(c.magic), c.line);
  }
}

TEST_F(MiaoShuTest, QualityColours) {
  struct Case {
    int32_t quality;
    engine::Color colour;
  };
  // Covers one number on each side of the coloured qualities 3 to 8: both 2 and 9 give white.
  const Case cases[] = {
      {0, {1, 1, 1}},          {1, {1, 1, 1}},       {2, {1, 1, 1}},
      {3, {0.5f, 0.5f, 0.5f}}, {4, {0.4f, 0.5f, 1}}, {5, {1, 235.0f / 255.0f, 4.0f / 255.0f}},
      {6, {1, 0.6f, 0}},       {7, {0, 1, 0}},       {8, {0.7f, 0.65f, 0.4f}},
      {9, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    const engine::Color got = GetColor::GetItemQuaColor(c.quality);
    // Compared channel by channel with a float tolerance, since values such as 235 / 255 have no
    // exact form.
    EXPECT_FLOAT_EQ(got.r, c.colour.r);
    EXPECT_FLOAT_EQ(got.g, c.colour.g);
    EXPECT_FLOAT_EQ(got.b, c.colour.b);
    EXPECT_FLOAT_EQ(got.a, 1.0f);
  }
}

TEST_F(MiaoShuTest, NumbersInTheGeneralFormat) {
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat(10.8f), "10.8");
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat(12.0f), "12");
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat(0.6f), "0.6");
  // Seven digits must survive; a general format with six would switch to an exponent here.
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat(1234567.0f), "1234567");
  // FormatFloat2 keeps two decimals, padding 1.2 to 1.20 and rounding 0.456 to 0.46, whereas
  // FormatFloat drops trailing zeros.
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat2(1.2f), "1.20");
  EXPECT_EQ(PlayerItemMiaoShu::FormatFloat2(0.456f), "0.46");
}

}  // namespace
}  // namespace playertest
