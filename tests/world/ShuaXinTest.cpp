#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/ShuaXinClass.h"

namespace {

std::vector<int32_t> Picks(std::vector<ShuaXinClass> table, int n) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(PickWeighted(table));
  return out;
}

TEST(ShuaXinTest, RotationFollowsTheWeightsAndItsTieRules) {
  struct Case {
    const char* name;
    std::vector<ShuaXinClass> table;
    std::vector<int32_t> picks;
  } cases[] = {
      // A 3 : B 1. The third pick ties at 3 and A, being first, wins; the fourth B leads 4 : 3.
      {"two", {{1, 3}, {2, 1}}, {1, 1, 1, 2, 1, 1, 1, 2}},
      // Equal weights take turns in table order.
      {"three equal", {{1, 1}, {2, 1}, {3, 1}}, {1, 2, 3, 1, 2, 3}},
      // Ties: only a strictly greater later credit moves forward (A 2, B 3, C 3 gives B).
      {"three", {{1, 2}, {2, 1}, {3, 1}}, {1, 1, 2, 3, 1, 2}},
      {"four", {{1, 1}, {2, 2}, {3, 1}, {4, 1}}, {2, 2, 1, 3, 2, 4}},
      {"one", {{7, 5}}, {7, 7}},
      {"empty", {}, {0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Picks(c.table, static_cast<int>(c.picks.size())), c.picks) << c.name;
  }
}

TEST(ShuaXinTest, ManyPicksComeUpInProportionToTheWeights) {
  std::vector<ShuaXinClass> table;
  for (int id = 1; id <= 16; ++id) table.emplace_back(id, id % 4 + 1);
  std::vector<int> count(17, 0);
  int total = 0;
  for (const ShuaXinClass& e : table) total += e.QuanZhong;
  for (int i = 0; i < total * 10; ++i) ++count[static_cast<size_t>(PickWeighted(table))];
  for (int id = 1; id <= 16; ++id) {
    EXPECT_NEAR(count[static_cast<size_t>(id)], (id % 4 + 1) * 10, 4) << id;
  }
}

}  // namespace
