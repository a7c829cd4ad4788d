/*
 * Two tables of cases fix how a version text becomes a number and how an update server's reply is
 * judged against the installed version. Replies are passed in as plain values, so no connection is
 * needed.
 */
#include <gtest/gtest.h>

#include "core/VersionCheck.h"

namespace {

// Only digits and dots are accepted: a letter, a sign or a leading space gives no number, and
// neither does a text without digits. Twenty nines exceed the range of int64_t and are refused as
// well.
TEST(VersionNumber, DotsAreDroppedAndTheDigitsReadAsOneNumber) {
  const struct {
    const char* text;
    std::optional<int64_t> number;
  } cases[] = {
      {"1.2.0", 120},
      {"1.2.1", 121},
      {"10", 10},
      {"0.0.1", 1},
      {"1.10.0", 1100},
      {"", std::nullopt},
      {"...", std::nullopt},
      {"1.2a", std::nullopt},
      {"-1.0", std::nullopt},
      {" 1.0", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(VersionNumber(c.text), c.number) << c.text;
}

// The installed version is 1.2.0 in each case, so 120 is the number to beat: a published 119 or
// 120 starts the game, and 121 asks for an update. BanBenID has to be a string, as the bare number
// 120 counts as a network fault.
TEST(JudgeVersionReply, ComparesInstalledWithPublished) {
  const struct {
    bool transportOk;
    long status;
    const char* body;
    VersionVerdict verdict;
  } cases[] = {
      {true, 200, R"({"BanBenID":"1.2.0"})", VersionVerdict::Start},
      {true, 200, R"({"BanBenID":"1.1.9","Other":3})", VersionVerdict::Start},
      {true, 200, R"({"BanBenID":"1.2.1"})", VersionVerdict::Update},
      {false, 0, "", VersionVerdict::Network},
      {true, 500, R"({"BanBenID":"1.2.0"})", VersionVerdict::Network},
      {true, 404, "", VersionVerdict::Network},
      // A valid document on a page that is not a success (an error page, a redirect) says
      // nothing about the published version.
      {true, 404, R"({"BanBenID":"1.2.0"})", VersionVerdict::Network},
      {true, 302, R"({"BanBenID":"1.2.0"})", VersionVerdict::Network},
      {true, 200, "not json", VersionVerdict::Network},
      {true, 200, R"(["1.2.0"])", VersionVerdict::Network},
      {true, 200, R"({"BanBenID":120})", VersionVerdict::Network},
      {true, 200, R"({"BanBenID":"1.2.x"})", VersionVerdict::Network},
      {true, 200, R"({})", VersionVerdict::Network},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JudgeVersionReply(c.transportOk, c.status, c.body, "1.2.0"), c.verdict) << c.body;
  }
}

}  // namespace
