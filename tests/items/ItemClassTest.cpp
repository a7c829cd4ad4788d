/*
 * Checks ItemClass against tiny tables that each test loads for itself. A test calls
 * itemtest::Load first, because building an item whose ID has no row throws, then either fills an
 * ItemsData record by hand and wraps it, or lets the rolling constructors make the item. The item
 * works on the shared record, so tests change the record and read through the item, or the
 * reverse. Money, saves and screen refreshes go to the FakeServices that the fixture installs.
 * Tests that need an exact roll queue it on the shared random generator beforehand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ItemTestTables.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/ItemClass.h"
#include "items/ItemServices.h"

namespace {

using itemtest::AffixSpec;
using itemtest::ItemSpec;
using itemtest::PropSpec;

// Counts what items ask of the rest of the game.
class FakeServices : public ItemServices {
 public:
  int64_t PlayerJinBi() const override { return jinBi; }
  // The balance has no floor here, so a charge the player cannot afford would show up as a
  // negative jinBi.
  void RemoveJinBi(int64_t a) override { jinBi -= a; }
  void SaveGameDate() override { ++saves; }
  void RefreshNaiJiuTiShi() override { ++naiJiuRefreshes; }
  void RefreshAfterFuHua() override { ++hatchRefreshes; }
  int64_t jinBi = 0;
  int saves = 0, naiJiuRefreshes = 0, hatchRefreshes = 0;
};

// The integers that ItemsData::XiYouDu stores and that the rolling constructors take as quality.
constexpr int32_t kLow = 0, kNoraml = 1, kSuperior = 2, kKong = 3, kMagic = 4, kRare = 5;

// A fixed-value affix: min = max, so the rolls do not matter.
AffixSpec Fixed(int32_t id, int32_t zhui, const std::string& kind, float value,
                std::vector<int32_t> categories = {9}) {
  // A zhui of 0 makes a prefix, 1 a suffix and -1 a basic affix. The default category 9 matches
  // the leiXing of the swords used below, and an affix meant for another kind of item has to name
  // that category itself.
  AffixSpec a;
  a.id = id;
  a.zhuiID = zhui;
  a.props = {PropSpec{kind, value, value, 0, 0, "Add", "AB"}};
  a.categories = std::move(categories);
  a.xiYouDuMin = 5;
  return a;
}

// Builds a record by hand, with no random draw. Rolls and ownership keep their defaults, so a test
// that depends on DefenseRandom, KongRandom or the owner sets it afterwards.
ItemsDataPtr Record(int32_t id, int32_t quality, int32_t naiJiu = 0) {
  auto d = std::make_shared<ItemsData>();
  d->ItemID = id;
  d->XiYouDu = quality;
  d->NaiJiu = naiJiu;
  d->ShuLiang = 1;
  return d;
}

// Each list holds a single entry because affixes made by Fixed have one property. The zeros do not
// matter, as min equals max.
AffixeData Rolled(int32_t id) {
  return AffixeData{id, {0}, {0}};
}

class ItemClassTest : public ::testing::Test {
 protected:
  void SetUp() override { ItemServices::Install(&services); }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    ItemServices::Install(nullptr);
    itemtest::Reset();
  }
  FakeServices services;
  // The same generator that the constructors draw from, which is why numbers scripted here decide
  // what an item rolls.
  engine::Random& random = engine::Random::Shared();
};

TEST_F(ItemClassTest, DurabilityMaximumFollowsItsProperties) {
  ItemSpec sword{.id = 1, .leiXing = 9, .naiJiu = 40};
  itemtest::Load({sword}, {Fixed(1, 0, "TakeNaiJiu", 50), Fixed(2, 1, "AddStackSize", 10),
                           Fixed(3, 1, "RtakeNaiJiu", 25), Fixed(4, 0, "TakeNaiJiu", -100)});
  struct Case {
    std::vector<int32_t> prefixes, suffixes;
    int32_t expected;
  };
  // Flat additions come before percentages: 40 with +10 and +50% is (40 + 10) * 1.5 = 75, not 70.
  // RtakeNaiJiu lowers the maximum, 40 * 0.75 = 30, and -100% leaves 0.
  for (const Case& c : {Case{{}, {}, 40}, Case{{1}, {}, 60}, Case{{1}, {2}, 75}, Case{{}, {3}, 30},
                        Case{{4}, {}, 0}}) {
    ItemsDataPtr d = Record(1, kMagic);
    // Both lists exist even when a case has no affixes, so the first case covers present but empty
    // lists.
    d->AffixesDatas_Q.emplace();
    d->AffixesDatas_H.emplace();
    for (int32_t id : c.prefixes) d->AffixesDatas_Q->push_back(Rolled(id));
    for (int32_t id : c.suffixes) d->AffixesDatas_H->push_back(Rolled(id));
    EXPECT_EQ(ItemClass(d).NaiJiuMax(), c.expected)
        << c.prefixes.size() << "/" << c.suffixes.size();
  }
}

TEST_F(ItemClassTest, SocketsComeFromTheRollAndTheRowMaximum) {
  itemtest::Load({{.id = 1, .leiXing = 101, .kongMax = 4}, {.id = 2, .leiXing = 101}}, {});
  struct Case {
    int32_t id, kongRandom, expected;
  };
  // The roll is a percentage of the row's kongMax. With 4, a roll of 50 gives 2, and a roll of 1,
  // whose share is 0.04, still gives one socket. Zero gives none, and so does a row without
  // kongMax, whatever the roll.
  for (const Case& c :
       {Case{1, 100, 4}, Case{1, 1, 1}, Case{1, 50, 2}, Case{1, 0, 0}, Case{2, 100, 0}}) {
    ItemsDataPtr d = Record(c.id, kKong);
    d->KongRandom = c.kongRandom;
    EXPECT_EQ(ItemClass(d).KongConst(), c.expected) << c.id << " roll " << c.kongRandom;
  }
}

TEST_F(ItemClassTest, BrokenItemsKeepOnlyOneOfEachValueTheyHave) {
  itemtest::Load(
      {{.id = 1, .leiXing = 9, .damageMin = 4, .damageMax = 9, .naiJiu = 30},
       {.id = 2, .leiXing = 1, .damageRMin = 3, .damageRMax = 8, .naiJiu = 30},
       {.id = 3, .leiXing = 102, .defenseMin = 5, .defenseMax = 8, .block = 20, .naiJiu = 30},
       {.id = 4, .leiXing = 9, .damageMin = 4, .damageMax = 9}},
      {});
  struct Case {
    int32_t id, naiJiu;
    MinMaxClass damage, damageR;
    int32_t defense, block;
    bool broken;
  };
  // At zero durability each nonzero value drops to 1 while a value of zero stays zero, so a broken
  // melee weapon does not gain ranged damage. One point of durability is enough for the full
  // values.
  for (const Case& c :
       {Case{1, 0, {1, 1}, {0, 0}, 0, 0, true}, Case{1, 1, {4, 9}, {0, 0}, 0, 0, false},
        Case{2, 0, {0, 0}, {1, 1}, 0, 0, true}, Case{3, 0, {0, 0}, {0, 0}, 1, 1, true},
        Case{3, 10, {0, 0}, {0, 0}, 8, 20, false},
        // No durability at all: never broken.
        Case{4, 0, {4, 9}, {0, 0}, 0, 0, false}}) {
    ItemsDataPtr d = Record(c.id, kNoraml, c.naiJiu);
    // Puts defense at the top of its range, so the unbroken item 3 shows 8 from its range of 5 to
    // 8.
    d->DefenseRandom = 100;
    ItemClass item(d);
    EXPECT_EQ(item.IsNaiJiu(), c.broken) << c.id << "/" << c.naiJiu;
    EXPECT_EQ(item.Damage(), c.damage) << c.id << "/" << c.naiJiu;
    EXPECT_EQ(item.Damage_R(), c.damageR) << c.id << "/" << c.naiJiu;
    EXPECT_EQ(item.Defense(), c.defense) << c.id << "/" << c.naiJiu;
    EXPECT_EQ(item.Block(), c.block) << c.id << "/" << c.naiJiu;
  }
}

TEST_F(ItemClassTest, DefenseRollPlacesTheValueInTheRange) {
  itemtest::Load({{.id = 1, .leiXing = 101, .defenseMin = 10, .defenseMax = 17}}, {});
  // The roll is a percentage of the width, cut down to a whole number. The width is 7, so 50 adds
  // 3.5 and gives 13, and 99 adds 6.93 and gives 16. Only 100 of these rolls reaches the maximum.
  for (auto [roll, expected] : {std::pair{0, 10}, {100, 17}, {50, 13}, {99, 16}}) {
    ItemsDataPtr d = Record(1, kNoraml);
    d->DefenseRandom = roll;
    EXPECT_EQ(ItemClass(d).Defense(), expected) << roll;
  }
}

TEST_F(ItemClassTest, RepairChargesTheMissingFraction) {
  itemtest::Load({{.id = 1, .leiXing = 9, .naiJiu = 60, .buy = 100}, {.id = 2, .leiXing = 1000}},
                 {});
  auto item = std::make_shared<ItemClass>(Record(1, kNoraml, 15));
  // 45 of 60 points are missing, which is 0.75 of the buy price of 100.
  EXPECT_EQ(item->GetXiuLiJiaGe(), 75);

  // One coin short of the price: HuiFuNaiJiu returns 0 and leaves durability, money and the save
  // count as they were.
  services.jinBi = 74;
  EXPECT_EQ(item->HuiFuNaiJiu(), 0);
  EXPECT_EQ(item->NaiJiu(), 15);
  EXPECT_EQ(services.jinBi, 74);
  EXPECT_EQ(services.saves, 0);

  // Enough money: the call returns 1, takes exactly 75, fills the durability and saves once.
  services.jinBi = 80;
  EXPECT_EQ(item->HuiFuNaiJiu(), 1);
  EXPECT_EQ(item->NaiJiu(), 60);
  EXPECT_EQ(services.jinBi, 5);
  EXPECT_EQ(services.saves, 1);
  EXPECT_EQ(item->GetXiuLiJiaGe(), 0);
  EXPECT_EQ(item->HuiFuNaiJiu(), -1);  // already full

  EXPECT_EQ(ItemClass(Record(2, kNoraml)).HuiFuNaiJiu(), -1);  // no durability
  EXPECT_EQ(services.jinBi, 5);
}

TEST_F(ItemClassTest, SalePriceDependsOnDurabilityQualityAndStack) {
  itemtest::Load({{.id = 1, .leiXing = 9, .naiJiu = 30, .buy = 90},
                  {.id = 2, .leiXing = 2001, .counstMax = 20, .buy = 40}},
                 {});
  struct Case {
    int32_t id, quality, naiJiu, count, expected;
  };
  // At full durability the normal item sells for 30, a third of its buy price of 90. Low quality
  // halves that to 15, and so does half the durability. A worn-out item still brings 1, and the
  // stack of five brings 5.
  for (const Case& c :
       {Case{1, kLow, 30, 1, 15}, Case{1, kNoraml, 30, 1, 30}, Case{1, kNoraml, 15, 1, 15},
        Case{1, kNoraml, 0, 1, 1}, Case{2, kNoraml, 0, 5, 5}}) {
    ItemsDataPtr d = Record(c.id, c.quality, c.naiJiu);
    d->ShuLiang = c.count;
    EXPECT_EQ(ItemClass(d).GetJiaGe_MaiChu(), c.expected) << c.id << "/" << c.quality;
  }
}

TEST_F(ItemClassTest, BuyPriceCountsMagicKindsAndIsWhatThePlayerPays) {
  itemtest::Load({{.id = 1, .leiXing = 9, .buy = 50}},
                 {Fixed(1, 0, "AddStr", 1), Fixed(2, 1, "AddDex", 1), Fixed(3, 1, "AddStr", 1)});
  ItemsDataPtr d = Record(1, kMagic);
  // Without affixes the price is the row's buy value.
  EXPECT_EQ(ItemClass(d).Buy(), 50);
  d->AffixesDatas_Q = std::vector<AffixeData>{Rolled(1)};
  d->AffixesDatas_H = std::vector<AffixeData>{Rolled(2), Rolled(3)};  // 3 merges into 1
  ItemClass item(d);
  // The dictionary is keyed by kind, so three affixes with two different kinds count as two. The
  // price rises from 50 to 100 with them.
  EXPECT_EQ(item.MagicDic().Count(), 2u);
  EXPECT_EQ(item.Buy(), 100);
  EXPECT_EQ(item.GetJiaGe_Buy(), item.Buy());
}

TEST_F(ItemClassTest, StacksStopAtTheirMaximum) {
  itemtest::Load({{.id = 1, .leiXing = 2001, .counstMax = 20}}, {});
  ItemsDataPtr d = Record(1, kNoraml);
  ItemClass item(d);
  // Written to the record after the item was built; the item sees it because both share the
  // record.
  d->ShuLiang = 18;
  // The return value is what did not fit: 18 + 7 passes the maximum of 20 by 5.
  EXPECT_EQ(item.AddConust(7), 5);
  EXPECT_EQ(item.ItemConut(), 20);
  d->ShuLiang = 10;
  EXPECT_EQ(item.AddConust(10), 0);
  EXPECT_EQ(item.ItemConut(), 20);
  // Asking for more than the stack holds removes nothing, rather than emptying it.
  item.RemoveConust(21);
  EXPECT_EQ(item.ItemConut(), 20);
  item.RemoveConust(20);
  EXPECT_EQ(item.ItemConut(), 0);
  // Changing the count does not save by itself, unlike repair, wear, locking or naming.
  EXPECT_EQ(services.saves, 0);
}

TEST_F(ItemClassTest, WorldItemsArriveWornAndShopItemsAtTheirBest) {
  itemtest::Load({{.id = 1, .leiXing = 101, .defenseMin = 3, .defenseMax = 9, .naiJiu = 30}}, {});
  int lowest = 100, highest = 0;
  // World durability is rolled from 10 to 29 on a maximum of 30, so such an item is never full.
  // With 20 possible values, 300 items are plenty to meet both ends, and Load seeds the generator,
  // so the run repeats.
  for (int n = 0; n < 300; ++n) {
    ItemClass world(1, kNoraml, 1);
    lowest = std::min(lowest, world.NaiJiu());
    highest = std::max(highest, world.NaiJiu());
    EXPECT_EQ(world.GuiShuID(), static_cast<int32_t>(ItemGuiShu::World));
    EXPECT_GE(world.ItemsData()->DefenseRandom, 0);
    EXPECT_LE(world.ItemsData()->DefenseRandom, 100);
  }
  EXPECT_EQ(lowest, 10);
  EXPECT_EQ(highest, 29);

  // The fourth argument makes it a shop item, owned by NPC, with full durability and the top of
  // its defense range.
  ItemClass shop(1, kNoraml, 1, 1);
  EXPECT_EQ(shop.GuiShuID(), static_cast<int32_t>(ItemGuiShu::NPC));
  EXPECT_EQ(shop.NaiJiu(), 30);
  EXPECT_EQ(shop.Defense(), 9);
}

TEST_F(ItemClassTest, ConstructorsAdjustQualitiesTheItemCannotHave) {
  // Category 9 has two prefixes and two suffixes, enough for four affixes. Category 100 has one of
  // each, which caps item 3 at two.
  itemtest::Load(
      {{.id = 1, .leiXing = 9}, {.id = 2, .leiXing = 9, .kongMax = 3}, {.id = 3, .leiXing = 100}},
      {Fixed(1, 0, "AddStr", 1), Fixed(2, 0, "AddDex", 1), Fixed(3, 1, "AddHP", 1),
       Fixed(4, 1, "AddMana", 1), Fixed(5, 0, "AddStr", 1, {100}), Fixed(6, 1, "AddDex", 1, {100}),
       Fixed(20000, -1, "AddDamage", 1), Fixed(20100, -1, "AddDefense", 1)});
  // Kong without sockets: normal in the world, low in a shop.
  EXPECT_EQ(ItemClass(1, kKong, 1).ItemQualityEnum(), ItemQuality::Noraml);
  EXPECT_EQ(ItemClass(1, kKong, 0, 1).ItemQualityEnum(), ItemQuality::Low);
  // The order of the script is the order in which the constructor draws, so a new draw placed
  // before the socket roll would shift 37 to something else.
  random.ScriptInts({0, 37});  // defence roll, socket roll
  ItemClass kong(2, kKong, 1);
  EXPECT_EQ(kong.ItemQualityEnum(), ItemQuality::Kong);
  EXPECT_EQ(kong.ItemsData()->KongRandom, 37);

  // Rare with one prefix and one suffix (all its pools hold) falls to magic, in the world
  // and in a shop; with four affixes it stays rare.
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(ItemClass(3, kRare, 1).ItemQualityEnum(), ItemQuality::Magic);
    EXPECT_EQ(ItemClass(3, kRare, 0, 1).ItemQualityEnum(), ItemQuality::Magic);
  }
  // The pairs 0, 1 are picks from the two prefixes and then from the two suffixes.
  random.ScriptInts({0, 4, 0, 1, 0, 1});  // defence, a = 4, two distinct picks each
  ItemClass four(1, kRare, 1);
  EXPECT_EQ(four.ItemQualityEnum(), ItemQuality::Rare);
  EXPECT_EQ(four.ItemAffixes_Q().size() + four.ItemAffixes_H().size(), 4u);

  // Low items get a basic affix in the world only; superior ones everywhere.
  EXPECT_EQ(ItemClass(1, kLow, 1).ItemAffixes_JiBen().size(), 1u);
  EXPECT_FALSE(ItemClass(1, kLow, 0, 1).ItemsData()->AffixesDatas_JiBen.has_value());
  // The script holds the basic affix's ID itself, not a position in a list. The leading 0 is the
  // defence roll.
  random.ScriptInts({0, 20100});
  EXPECT_EQ(ItemClass(1, kSuperior, 1).ItemAffixes_JiBen().at(0)->AffID(), 20100);
  // A shop item has its defence set to the best without a roll, so the ID is the first number
  // drawn.
  random.ScriptInts({20100});
  EXPECT_EQ(ItemClass(1, kSuperior, 0, 1).ItemAffixes_JiBen().at(0)->AffID(), 20100);
}

TEST_F(ItemClassTest, AffixNameComesFromTheBasicOrTheFirstPrefixAndSuffix) {
  itemtest::Load(
      {{.id = 1, .leiXing = 9}},
      {Fixed(1, 0, "AddStr", 1), Fixed(2, 1, "AddDex", 1), Fixed(3, 1, "AddHP", 1),
       Fixed(20000, -1, "AddDamage", 1)},
      {"PrefixesName_1,锋利的,鋒利的,Sharp ,鋭い,날카로운 ",
       "SuffixesName_2,之熊,之熊, of the Bear,熊の,곰의", "SuffixesName_3,x,x,x,x,x",
       "AffName_20000,粗糙的,粗糙的,Crude ,粗悪な,조잡한 ", "ItemName_1,剑,劍,Sword,剣,검"});
  ItemsDataPtr d = Record(1, kMagic);
  d->AffixesDatas_Q = std::vector<AffixeData>{Rolled(1)};
  d->AffixesDatas_H = std::vector<AffixeData>{Rolled(2), Rolled(3)};
  ItemClass magic(d);
  // The name joins the first prefix and the first suffix with nothing between them, so languages
  // that need a space carry it in their texts. Suffix 3 is on the item but does not appear.
  EXPECT_EQ(magic.CiZhuiName(), "锋利的之熊");
  EXPECT_EQ(magic.ItemName(), "剑");
  EXPECT_EQ(magic.ItemSprite(), "ItemIcons/ItemIcon_1");
  EXPECT_EQ(magic.ItemColor(), engine::Color(0.4f, 0.5f, 1.0f, 1.0f));

  ItemsDataPtr low = Record(1, kLow);
  // The low item has a basic affix and a prefix, to show that the basic one wins and the prefix is
  // left out.
  low->AffixesDatas_JiBen = std::vector<AffixeData>{Rolled(20000)};
  low->AffixesDatas_Q = std::vector<AffixeData>{Rolled(1)};
  EXPECT_EQ(ItemClass(low).CiZhuiName(), "粗糙的");
  EXPECT_EQ(ItemClass(Record(1, kNoraml)).CiZhuiName(), "");
}

TEST_F(ItemClassTest, NamesFollowTheCurrentLanguage) {
  itemtest::Load(
      {{.id = 1, .leiXing = 9}, {.id = 2, .leiXing = 9}},
      {Fixed(1, 0, "AddStr", 1), Fixed(2, 1, "AddDex", 1)},
      {"PrefixesName_1,锋利的,鋒利的,Sharp ,鋭い,날카로운 ",
       "SuffixesName_2,巨熊之,巨熊之,Bear's ,大熊の,큰곰의 ", "ItemName_1,剑,劍,Sword,剣,검"});
  int missing = 0;
  // Counts the log lines that equal the missing-text message, so a lookup that fails silently can
  // be told from one that reports.
  const int handle = engine::Log::Subscribe([&](engine::LogLevel, std::string_view line) {
    missing += line == LanguageDataManager::kMissingText;
  });
  auto build = [](int32_t id) {
    ItemsDataPtr d = Record(id, kMagic);
    d->AffixesDatas_Q = std::vector<AffixeData>{Rolled(1)};
    d->AffixesDatas_H = std::vector<AffixeData>{Rolled(2)};
    return std::make_shared<ItemClass>(d);
  };
  struct Case {
    int32_t language;
    std::string name, ciZhui;
    int missingLines;  // item 2 has no name text
  };
  // The values index the text columns from 0: 0 is Chinese, 2 English and 4 Korean. 5 lies past
  // the last column and gives empty names with nothing logged, while item 2's missing name is
  // logged once in a real language.
  for (const Case& c : {Case{0, "剑", "锋利的巨熊之", 1}, Case{2, "Sword", "Sharp Bear's ", 1},
                        Case{4, "검", "날카로운 큰곰의 ", 1}, Case{5, "", "", 0}}) {
    LanguageDataManager::Instance().SetCurrentLanguageValue(c.language);
    // Cleared before the items are built, so that lines logged by their construction are counted
    // too.
    missing = 0;
    ItemPtr named = build(1);
    ItemPtr unnamed = build(2);
    EXPECT_EQ(named->ItemName(), c.name) << c.language;
    EXPECT_EQ(named->CiZhuiName(), c.ciZhui) << c.language;
    EXPECT_EQ(unnamed->ItemName(), "") << c.language;
    EXPECT_EQ(missing, c.missingLines) << c.language;
  }
  // The callback holds a reference to the local missing, so it must go before this function
  // returns.
  engine::Log::Unsubscribe(handle);
}

TEST_F(ItemClassTest, LockNameAndIncubationOnlyForThePlayersItems) {
  itemtest::Load({{.id = 1, .leiXing = 9}, {.id = 2, .leiXing = 111, .fuHuaTimeMax = 2}}, {});
  ItemsDataPtr d = Record(1, kNoraml);
  ItemClass sword(d);
  // The item does not belong to the player yet, so locking and naming change nothing and save
  // nothing.
  sword.SetSuo();
  sword.SetName("Biter");
  EXPECT_FALSE(sword.ItemIsSuo());
  EXPECT_FALSE(d->ZiDingName.has_value());
  EXPECT_EQ(services.saves, 0);
  sword.SetGuiShu(static_cast<int32_t>(ItemGuiShu::Player));
  sword.SetSuo();
  sword.SetName("Biter");
  EXPECT_TRUE(sword.ItemIsSuo());
  EXPECT_EQ(d->ZiDingName, "Biter");
  // One save for the lock and one for the name.
  EXPECT_EQ(services.saves, 2);

  ItemsDataPtr eggData = Record(2, kNoraml);
  ItemClass egg(eggData);
  egg.AddFuHua();
  EXPECT_EQ(eggData->FuHuaTime, 0.0f);
  egg.SetGuiShu(static_cast<int32_t>(ItemGuiShu::Player));
  // Each call adds 1 to FuHuaTime. The row needs 2, so the first call saves but does not hatch.
  egg.AddFuHua();
  EXPECT_FALSE(egg.IsFuHua());
  EXPECT_EQ(services.hatchRefreshes, 0);
  egg.AddFuHua();
  egg.AddFuHua();  // already hatched: nothing more
  EXPECT_TRUE(egg.IsFuHua());
  EXPECT_EQ(eggData->FuHuaTime, 2.0f);
  EXPECT_EQ(services.hatchRefreshes, 1);
  // Two saves from the sword and two from the egg; the call after hatching neither saves nor
  // refreshes.
  EXPECT_EQ(services.saves, 4);
  egg.GetMiaoShu();
  // A hatched item's icon name carries an extra _1 after the ID.
  EXPECT_EQ(egg.ItemSprite(), "ItemIcons/ItemIcon_2_1");
}

TEST_F(ItemClassTest, WearStopsAtZero) {
  itemtest::Load({{.id = 1, .leiXing = 9, .naiJiu = 30}}, {});
  ItemsDataPtr d = Record(1, kNoraml, 15);
  ItemClass item(d);
  // Halving rounds down, 15 to 7, and RemoveNaiJiu then takes a single point.
  item.NaiJiuHalf();
  EXPECT_EQ(item.NaiJiu(), 7);
  item.RemoveNaiJiu();
  EXPECT_EQ(item.NaiJiu(), 6);
  d->NaiJiu = 0;
  item.RemoveNaiJiu();
  item.NaiJiuHalf();
  EXPECT_EQ(item.NaiJiu(), 0);
  // One save and one refresh for each of the two calls that changed something; the two calls at
  // zero add none.
  EXPECT_EQ(services.saves, 2);
  EXPECT_EQ(services.naiJiuRefreshes, 2);
}

TEST_F(ItemClassTest, SocketedItemsAreRebuiltFromTheirRecords) {
  itemtest::Load({{.id = 1, .leiXing = 101, .kongMax = 2}, {.id = 2, .leiXing = 600}},
                 {Fixed(1, 0, "AddStr", 1, {600}), Fixed(2, 1, "AddDex", 1, {600})});
  ItemsDataPtr gem = Record(2, kMagic);
  gem->AffixesDatas_Q = std::vector<AffixeData>{Rolled(1)};
  gem->AffixesDatas_H = std::vector<AffixeData>{Rolled(2)};
  ItemsDataPtr d = Record(1, kKong);
  // The same gem record fills both places, so the expected affix list is one gem's affixes twice.
  d->XiangQianItemDatas = std::vector<ItemsDataPtr>{gem, gem};
  EXPECT_FALSE(ItemClass(d).XiangQianItems().has_value());  // no sockets rolled
  // A roll of 100 opens both sockets of kongMax 2, and the records stored earlier now become
  // items.
  d->KongRandom = 100;
  ItemClass armour(d);
  ASSERT_EQ(armour.XiangQianItems()->size(), 2u);
  EXPECT_EQ(armour.XiangQianItems()->at(1)->ItemID(), 2);
  // The list goes gem by gem, prefix before suffix: 1, 2, 1, 2.
  auto affixes = armour.ItemAffixes_XiangQianWu();
  ASSERT_EQ(affixes->size(), 4u);
  EXPECT_EQ(affixes->at(0)->AffID(), 1);
  EXPECT_EQ(affixes->at(1)->AffID(), 2);
  EXPECT_EQ(affixes->at(2)->AffID(), 1);
}

TEST_F(ItemClassTest, AttackRangeByCategory) {
  std::vector<ItemSpec> rows;
  for (int32_t c : {0, 1, 2, 3, 11, 12, 15, 17, 16, 102, 109, 110, 101})
    rows.push_back({.id = c + 1, .leiXing = c});
  itemtest::Load(rows, {});
  using R = AttackRangeEnum;
  // The first element spells out std::pair so that the type of the list can be deduced for the
  // braced ones after it.
  for (auto [c, expected] : {std::pair{0, R::Melee},
                             {1, R::Ranged},
                             {2, R::Ranged},
                             {3, R::Melee},
                             {11, R::Ranged},
                             {12, R::Ranged},
                             {15, R::Ranged},
                             {17, R::Ranged},
                             {16, R::Melee},
                             {102, R::Dun},
                             {109, R::Dun},
                             {110, R::Dun},
                             {101, R::Melee}}) {
    EXPECT_EQ(ItemClass(Record(c + 1, kNoraml)).AttackRange(), expected) << c;
  }
}

TEST_F(ItemClassTest, UnknownItemIsRefused) {
  itemtest::Load({}, {});
  EXPECT_THROW(ItemClass(Record(5, kNoraml)), std::invalid_argument);
}

}  // namespace
