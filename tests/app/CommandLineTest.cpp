/*
 * Feeds argument lists to ParseCommandLine through a small helper and checks the options or the
 * error that comes back. An empty error means the line was accepted, so accepting tests assert
 * that before they read options. Together the tests cover a line with many options at once, a
 * report option that swallows what follows it, and input that must be refused.
 */
#include <gtest/gtest.h>

#include "app/cli/CommandLine.h"

namespace {

CommandLineResult Parse(std::vector<std::string> args) {
  return ParseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOption) {
  auto r = Parse({"--headless", "--sim-seconds", "130", "--data-dir", "/tmp/d", "--content", "c",
                  "--settings", "s.json", "--seed", "42", "--check-content", "--strict",
                  "--autoplay", "--export-audio", "wav", "--diagnostics", "--window-size",
                  "2400x1080", "--frame-log", "frames.csv"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.simSeconds, 130.0);
  EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(r.options.contentDir, std::filesystem::path("c"));
  EXPECT_EQ(r.options.settingsFile, std::filesystem::path("s.json"));
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_TRUE(r.options.checkContent);
  EXPECT_TRUE(r.options.strict);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.exportAudio, std::filesystem::path("wav"));
  EXPECT_TRUE(r.options.diagnostics);
  EXPECT_EQ(r.options.windowWidth, 2400);
  EXPECT_EQ(r.options.windowHeight, 1080);
  EXPECT_EQ(r.options.frameLog, std::filesystem::path("frames.csv"));
  // Flags left out stay false, which shows that the true values above came from the arguments and
  // not from defaults.
  EXPECT_FALSE(Parse({"--headless"}).options.autoplay);
  // Checking the content does not bring strictness with it; that takes its own flag.
  EXPECT_FALSE(Parse({"--check-content"}).options.strict);
}

TEST(CommandLine, TheLootReportTakesTheRestOfTheLine) {
  // Order matters: `--content` stands before `--loot-report` and is read as usual, while
  // everything after it is handed on untouched.
  auto r = Parse({"--content", "c", "--loot-report", "--level", "30", "--seed", "1"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.lootReport);
  EXPECT_EQ(r.options.lootReportArgs, (std::vector<std::string>{"--level", "30", "--seed", "1"}));
  // The seed after `--loot-report` belongs to the report, so the game's own optional seed stays
  // unset.
  EXPECT_FALSE(r.options.seed);
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
  // Covers unknown options, missing values, malformed numbers and stray words. Some entries are
  // well formed and must fail on range instead: "inf", "nan" and "1e308" are spellings a
  // floating-point parser can accept, and "10x10" has the right shape for a window size.
  const std::vector<std::vector<std::string>> bad = {{"--fly"},
                                                     {"--sim-seconds"},
                                                     {"--sim-seconds", "ten"},
                                                     {"--sim-seconds", "-5"},
                                                     {"--sim-seconds", "inf"},
                                                     {"--sim-seconds", "nan"},
                                                     {"--sim-seconds", "1e308"},
                                                     {"--sim-seconds", "31536001"},
                                                     {"--seed", "1.5"},
                                                     {"--data-dir"},
                                                     {"--data-dir", ""},  // the current folder
                                                     {"--frame-log"},
                                                     {"--window-size", "2400"},
                                                     {"--window-size", "2400x1080x"},
                                                     {"--window-size", "10x10"},
                                                     {"map0"}};
  // The last argument is printed on failure to tell which list was wrongly accepted.
  for (const auto& args : bad) EXPECT_NE(Parse(args).error, "") << args.back();
  // With 31536001 refused above, this pins the limit as inclusive: 365 * 86400 = 31536000 seconds.
  EXPECT_EQ(Parse({"--sim-seconds", "31536000"}).error, "");  // a year is the most
}

}  // namespace
