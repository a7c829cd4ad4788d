/*
 * Checks the loot report from its command-line words to its output: what the option parser
 * accepts, that the same options and seed repeat a report, and that bad content stops it. Report
 * is the shared path for good runs: it parses the words, runs over the real content, expects
 * status 0 and returns the printed text. Runs use singletons, so these are dropped between runs
 * and after each test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ItemTestTables.h"
#include "items/LootReport.h"
#include "support/TestSupport.h"

namespace {

class LootReportTest : public ::testing::Test {
 protected:
  void TearDown() override { itemtest::Reset(); }
};

TEST_F(LootReportTest, ParsesItsOptions) {
  LootReportOptions o;
  std::string error;
  ASSERT_TRUE(ParseLootReportOptions(
      {"--level", "12", "--drops", "500", "--seed", "9", "--gather", "1", "3101"}, o, error))
      << error;
  EXPECT_EQ(o.level, 12);
  EXPECT_EQ(o.drops, 500);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.mode, LootReportOptions::Mode::Gather);
  EXPECT_EQ(o.gatherKind, 1);
  EXPECT_EQ(o.gatherID, 3101);

  // Only the first list names its type; the bare braces after it take theirs from it. Each list
  // breaks one rule, such as a missing value, a word in place of a number, a zero count or
  // --gather with one number where it takes two.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--level"},
                                       {"--level", "x"},
                                       {"--drops", "0"},
                                       {"--drops", "999999999999"},  // would run for ever
                                       {"--gather", "1"},
                                       {"--shop", "-"},
                                       {"--what"}}) {
    LootReportOptions ignored;
    EXPECT_FALSE(ParseLootReportOptions(bad, ignored, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

// Takes its words by value, so the two appended for the content folder never reach the caller's
// list. A function that returns a value cannot use the ASSERT macros, hence EXPECT.
std::string Report(std::vector<std::string> args) {
  LootReportOptions o;
  std::string error;
  args.push_back("--content");
  args.push_back(testsupport::RealContent().string());
  EXPECT_TRUE(ParseLootReportOptions(args, o, error)) << error;
  std::ostringstream out, err;
  EXPECT_EQ(RunLootReport(o, out, err), 0) << err.str();
  itemtest::Reset();
  return out.str();
}

TEST_F(LootReportTest, SameSeedSameReportForEveryMode) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--level", "30", "--drops", "2000", "--seed", "4"},
        {"--shop", "10", "--drops", "2000", "--seed", "4"},
        {"--gather", "0", "2", "--level", "8", "--drops", "2000", "--seed", "4"}}) {
    const std::string first = Report(args);
    EXPECT_EQ(first, Report(args)) << args[0];
    std::vector<std::string> otherSeed = args;
    // The seed must stay the last word of each list above, as this swaps 4 for 5 by position.
    otherSeed.back() = "5";
    EXPECT_NE(first, Report(otherSeed)) << args[0];
  }
  const std::string monster = Report({"--level", "30", "--drops", "2000"});
  for (const char* line :
       {"gold chance", "equipment chance", "Magic prefixes", "Rare suffixes", "top affix kinds"}) {
    EXPECT_NE(monster.find(line), std::string::npos) << line;
  }
  // Spot 2 gives item 199902 and spot 100 in the next test gives 200000: both are 199900 plus the
  // spot number.
  EXPECT_NE(Report({"--gather", "0", "2", "--drops", "100"}).find("item 199902"),
            std::string::npos);
}

TEST_F(LootReportTest, BrokenContentOrAnUnknownSpotIsReportedNotRolled) {
  LootReportOptions spot;
  spot.contentDir = testsupport::RealContent();
  spot.mode = LootReportOptions::Mode::Gather;
  spot.gatherKind = 0;
  spot.gatherID = 100;
  std::ostringstream spotOut, spotErr;
  EXPECT_EQ(RunLootReport(spot, spotOut, spotErr), 1);
  EXPECT_NE(spotErr.str().find("item 200000, which is not in the item table"), std::string::npos);
  EXPECT_EQ(spotOut.str(), "");

  // Drops the first run's tables so that the empty folder is judged by itself.
  itemtest::Reset();
  testsupport::TempDir dir;
  LootReportOptions o;
  o.contentDir = dir.Path();
  std::ostringstream out, err;
  EXPECT_EQ(RunLootReport(o, out, err), 1);
  EXPECT_NE(err.str().find("missing file"), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
