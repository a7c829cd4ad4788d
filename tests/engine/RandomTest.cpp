#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

TEST(Random, FloatRangeIsClosedAndIntRangeHalfOpen) {
  Random r(7);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 200000; ++i) {
    const int32_t v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    sawMin |= v == 0;
    sawMax |= v == 3;
    const float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // A 0..100 roll uses [0, 101): 100 comes out, 101 never.
  std::set<int32_t> seen;
  for (int i = 0; i < 20000; ++i) seen.insert(r.Range(0, 101));
  EXPECT_EQ(seen.size(), 101u);
  EXPECT_EQ(*seen.rbegin(), 100);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_FLOAT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, BothEndsOfTheFloatIntervalAreReachable) {
  // 2^24 + 1 equally likely values: two million draws come within 1e-5 of both ends.
  Random r(1);
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 2000000; ++i) {
    const float f = r.Range(0.0f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_LT(lo, 1e-5f);
  EXPECT_GT(hi, 1.0f - 1e-5f);
}

TEST(Random, SameSeedSameSequenceAndScriptsComeFirst) {
  Random a(42), b(42), c(43);
  std::vector<uint64_t> sa, sb, sc;
  for (int i = 0; i < 16; ++i) {
    sa.push_back(a.Next());
    sb.push_back(b.Next());
    sc.push_back(c.Next());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);

  Random r(42);
  r.ScriptFloats({0.5f, 1.0f});
  r.ScriptInts({99});
  EXPECT_TRUE(r.HasScript());
  EXPECT_FLOAT_EQ(r.Range(0.0f, 10.0f), 0.5f);  // scripted values are returned as they stand
  EXPECT_EQ(r.Range(0, 3), 99);
  EXPECT_TRUE(r.Chance(1.0f));  // scripted 1.0 is at most 1
  EXPECT_FALSE(r.HasScript());
  // Scripts do not consume the generator: the sequence continues as if untouched.
  EXPECT_EQ(r.Next(), sa[0]);
  r.ScriptInts({1, 2});
  r.Seed(42);
  EXPECT_FALSE(r.HasScript());
  r.ScriptFloats({0.3f});
  EXPECT_FALSE(r.Chance(0.2f));
  r.ScriptFloats({0.2f});
  EXPECT_TRUE(r.Chance(0.2f));
}

}  // namespace
}  // namespace engine
