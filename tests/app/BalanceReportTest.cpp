// The balance report's arithmetic on small records written the way the auto-player writes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/autoplay/AutoPlay.h"
#include "app/balance/BalanceReport.h"

namespace {

// minute,level,exp,kills,deaths,gold,earned,spent,repair,potions,quality,map,quests
std::string Record(const std::string& rows) {
  return std::string(AutoPlay::RecordHeader()) + "\n" + rows;
}

TEST(BalanceReport, SumsEachHourAndEachSeed) {
  const BalanceRun a = ReadBalanceRun(1, Record("30,5,0,40,1,10,100,20,10,5,1,Map1,1\n"
                                                "60,10,0,100,2,20,300,90,40,20,4,Map3,2\n"
                                                "90,12,0,150,2,30,500,150,60,30,4,Map3,2\n"
                                                "120,14,0,200,4,40,800,200,80,40,5,Map2,3\n"));
  const BalanceRun b =
      ReadBalanceRun(2, Record("60,8,0,80,8,0,100,100,60,40,3,Map1,0\nnot,a,row\n"));
  ASSERT_EQ(a.minutes.size(), 4u);
  ASSERT_EQ(b.minutes.size(), 1u);  // the broken row is skipped

  const std::string csv = BalanceCsv({a, b}, 2);
  // hour 1: levels 10 and 8; kills 100 and 80, deaths 2 and 8 (means 90 and 5); earned 300
  // and 100; upkeep 60 and 100; best quality 4; Map1 one minute each, Map3 one minute of a.
  EXPECT_NE(csv.find("\n1,8,8.5,9,9.5,10,90,5,200,95,80,4,"), std::string::npos) << csv;
  // hour 2: seed b has no rows after its first hour and counts nothing more.
  EXPECT_NE(csv.find("\n2,8,9.5,11,12.5,14,50,1,250,55,30,5,"), std::string::npos) << csv;

  const std::string seeds = BalanceSeedTable({a, b});
  EXPECT_NE(seeds.find("\n1,60,-1,14,200,4,50,800,120,15%,3\n"), std::string::npos) << seeds;
  EXPECT_NE(seeds.find("\n2,-1,-1,8,80,8,10,100,100,100%,1\n"), std::string::npos) << seeds;

  const std::string svg = BalanceSvg({a, b}, 2);
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 10, true);
}

TEST(BalanceReport, ReadsItsOptionsAndRefusesNonsense) {
  BalanceReportOptions o;
  std::string error;
  ASSERT_TRUE(ParseBalanceReportOptions({"--seeds", "3", "--hours", "0.5", "--out", "x"}, o, error));
  EXPECT_EQ(o.seeds, 3);
  EXPECT_DOUBLE_EQ(o.hours, 0.5);
  EXPECT_EQ(o.outDir, "x");
  EXPECT_EQ(o.profile, "default");
  // The newcomer's figures go beside the seasoned player's, unless told otherwise.
  BalanceReportOptions n;
  ASSERT_TRUE(ParseBalanceReportOptions({"--profile", "newcomer"}, n, error));
  EXPECT_EQ(n.profile, "newcomer");
  EXPECT_EQ(n.outDir, std::filesystem::path("docs/balance") / "newcomer");
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--seeds", "0"}, {"--hours", "-1"}, {"--seeds"}, {"--colour", "red"},
           {"--profile", "expert"}}) {
    BalanceReportOptions p;
    EXPECT_FALSE(ParseBalanceReportOptions(bad, p, error)) << bad.front();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
