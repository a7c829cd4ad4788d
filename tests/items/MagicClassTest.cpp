/*
 * Pins down the affix kinds and the arithmetic of magic records. Names and numbers of the kinds
 * must map to each other one to one, with fixed numbers. A MagicClass adds another record into
 * itself when kind and target agree, and RemoveMagic undoes that. MagicDic builds on this merge:
 * it keeps one shared record per kind, in the order the kinds first arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "items/AffixesLeiXing.h"
#include "items/MagicClass.h"

namespace {

TEST(AffixesLeiXingTest, EveryNameResolvesToItsOwnValue) {
  std::set<std::string_view> seen;
  // Walking all numbers proves the mapping in both directions: the set catches two kinds sharing a
  // name, and the lookup catches a name that leads to another number.
  for (int32_t i = 0; i < kAffixesLeiXingCount; ++i) {
    const auto kind = static_cast<AffixesLeiXing>(i);
    const std::string_view name = AffixesLeiXingName(kind);
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
    EXPECT_EQ(AffixesLeiXingFromName(name), kind) << name;
  }
}

TEST(AffixesLeiXingTest, NumbersFollowTheTableOrder) {
  // Saves and tables store the numbers, so a reordering would silently change every item.
  struct Case {
    const char* name;
    int32_t value;
  };
  for (const Case& c : {Case{"AddSockets", 0}, Case{"AddColdDamage", 16}, Case{"AddFireDamage", 17},
                        Case{"AddStackSize", 23}, Case{"AddBlock", 63}, Case{"TakeNaiJiu", 108},
                        Case{"RtakeNaiJiu", 110}, Case{"TakeMaxDamage_Level", 119}}) {
    EXPECT_EQ(AffixesLeiXingFromName(c.name), static_cast<AffixesLeiXing>(c.value)) << c.name;
  }
}

TEST(AffixesLeiXingTest, UnknownNamesAreRejected) {
  // The match is exact: case, a trailing space and an unknown suffix each make the lookup fail,
  // and so does an empty name.
  for (const char* name : {"", "addsockets", "AddSockets ", "TakeNaiJiu_Level", "Sockets"}) {
    EXPECT_FALSE(AffixesLeiXingFromName(name).has_value()) << '"' << name << '"';
  }
  // 120 is one past TakeMaxDamage_Level at 119; a number outside the table yields an empty name.
  EXPECT_EQ(AffixesLeiXingName(static_cast<AffixesLeiXing>(120)), "");
}

MagicClass Record(int32_t target, AffixesLeiXing kind, int32_t add, int32_t up, float time) {
  return MagicClass(target, kind, "Add", "AC", add, up, time, 0);
}

TEST(MagicClassTest, MergesOnlyTheSameKindAgainstTheSameTarget) {
  MagicClass fire = Record(0, AffixesLeiXing::AddFireDamage, 3, 7, 1.5f);

  // Both amounts and the duration add up: 3 + 2 = 5, 7 + 4 = 11, 1.5 + 1.0 = 2.5.
  EXPECT_TRUE(fire.AddMagic(Record(0, AffixesLeiXing::AddFireDamage, 2, 4, 1.0f)));
  EXPECT_EQ(fire.AddConust(), 5);
  EXPECT_EQ(fire.UpConust(), 11);
  EXPECT_FLOAT_EQ(fire.ChiXuTime(), 2.5f);

  // A refused merge must leave the receiver untouched. The amounts of 100 would show at once, and
  // a wrongly added duration of 9 would spoil the 1.5 expected after the removal below.
  EXPECT_FALSE(fire.AddMagic(Record(1, AffixesLeiXing::AddFireDamage, 100, 100, 9.0f)));
  EXPECT_FALSE(fire.AddMagic(Record(0, AffixesLeiXing::AddColdDamage, 100, 100, 9.0f)));
  EXPECT_EQ(fire.AddConust(), 5);
  EXPECT_EQ(fire.UpConust(), 11);

  EXPECT_TRUE(fire.RemoveMagic(Record(0, AffixesLeiXing::AddFireDamage, 2, 4, 1.0f)));
  EXPECT_EQ(fire.AddConust(), 3);
  EXPECT_EQ(fire.UpConust(), 7);
  EXPECT_FLOAT_EQ(fire.ChiXuTime(), 1.5f);
  EXPECT_FALSE(fire.RemoveMagic(Record(2, AffixesLeiXing::AddFireDamage, 1, 1, 0.0f)));
}

TEST(MagicClassTest, MergeKeepsTheReceiversStringsAndSkill) {
  MagicClass a(0, AffixesLeiXing::AddStr, "Add", "AB", 1, 0, 0.0f, 7);
  // Differing strings and skill do not prevent a merge, since only kind and target are compared;
  // the amounts still add up to 1 + 2 = 3.
  EXPECT_TRUE(a.AddMagic(MagicClass(0, AffixesLeiXing::AddStr, "Take", "LV", 2, 0, 0.0f, 9)));
  EXPECT_EQ(a.UpLeiXing(), "Add");
  EXPECT_EQ(a.JieGouLeiXiang(), "AB");
  EXPECT_EQ(a.SkillID(), 7);
  EXPECT_EQ(a.AddConust(), 3);
}

TEST(MagicDicTest, KeepsInsertionOrderAndTheFirstRecordItself) {
  MagicDic dic;
  auto first = std::make_shared<MagicClass>(Record(0, AffixesLeiXing::AddHP, 10, 0, 0.0f));
  dic.Merge(first);
  dic.Merge(std::make_shared<MagicClass>(Record(0, AffixesLeiXing::AddMana, 5, 0, 0.0f)));
  dic.Merge(std::make_shared<MagicClass>(Record(0, AffixesLeiXing::AddHP, 4, 1, 0.0f)));
  // A second target kind of a kind already held is dropped, not stored beside it.
  dic.Merge(std::make_shared<MagicClass>(Record(3, AffixesLeiXing::AddHP, 50, 0, 0.0f)));

  ASSERT_EQ(dic.Count(), 2u);
  EXPECT_EQ(dic.Entries()[0].first, AffixesLeiXing::AddHP);
  EXPECT_EQ(dic.Entries()[1].first, AffixesLeiXing::AddMana);
  // The table holds the first affix's own record, so that affix now shows the sum.
  EXPECT_EQ(dic.Get(AffixesLeiXing::AddHP), first.get());
  // 10 + 4 = 14; the dropped record for target 3 would have made it 64.
  EXPECT_EQ(first->AddConust(), 14);
  // The sum takes both amounts of the record, 14 + 1 = 15, and a kind that was never merged counts
  // as 0.
  EXPECT_EQ(dic.SumOf(AffixesLeiXing::AddHP), 15);
  EXPECT_EQ(dic.SumOf(AffixesLeiXing::AddStr), 0);
}

}  // namespace
