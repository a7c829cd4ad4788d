// The settings file is edited by hand: a fault is named by the line and column where reading
// stopped (the end of the token that does not fit), on a file laid out over many lines and on
// one written all on one line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Settings.h"

namespace {

std::string Refusal(const std::string& text) {
  try {
    Settings::Parse(text, "settings.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(Settings, FaultsAreNamedByLineAndColumn) {
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"{\n  \"save_password\": \"a\",\n  \"store_page_url\" \"b\"\n}\n",
       "settings.json: 3:22: not valid JSON"},
      {"{\"save_password\": \"a\",}", "settings.json: 1:23: not valid JSON"},
      {"{\"save_password\": \"a\"", "settings.json: 1:22: not valid JSON"},
      {"{\"x\": " + deep + "}", "settings.json: 1:70: nested deeper than 64 levels"},
      {"{\n\"x\":\n" + deep + "}", "settings.json: 3:64: nested deeper than 64 levels"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.says) << c.text;
  EXPECT_EQ(Refusal("{\"save_password\": \"a\"}"), "");
}

}  // namespace
