/*
 * Checks how ResolvePaths turns HOME, XDG_DATA_HOME and XDG_CONFIG_HOME into a data folder and a
 * preferences file, or into an error. The cases run through real process variables, so an
 * Environment object sets them and its destructor restores them. Each table row gets its own
 * object, which keeps one row's values out of the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/cli/AppPaths.h"

namespace {

/// Sets (or unsets) the variables for one case and puts them back afterwards.
class Environment {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    // The old value is copied before Apply runs, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Apply(name, value);
  }
  ~Environment() {
    // Newest first, so if a name was set twice the value from before the first Set is written last
    // and wins.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first, it->second);
  }

 private:
  static void Apply(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Names are kept as bare pointers and must outlive the object, as string literals do.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(AppPaths, DataFolderFollowsTheBaseDirectoryRulesAndNeverGuesses) {
  struct Case {
    std::optional<std::string> home, dataHome, configHome;
    // An empty error means success. A failing row expects both paths empty, even the last one,
    // where the data folder alone could be resolved.
    std::string data, prefs, error;
  } cases[] = {
      {"/home/p", std::nullopt, std::nullopt, "/home/p/.local/share/velmorra",
       "/home/p/.config/velmorra/prefs.json", ""},
      {"/home/p", "/xdg/data", "/xdg/config", "/xdg/data/velmorra",
       "/xdg/config/velmorra/prefs.json", ""},
      // Relative values are ignored.
      {"/home/p", "rel/data", "", "/home/p/.local/share/velmorra",
       "/home/p/.config/velmorra/prefs.json", ""},
      {std::nullopt, std::nullopt, std::nullopt, "", "",
       "no folder for the saves: set HOME or XDG_DATA_HOME to an absolute path, or pass "
       "--data-dir"},
      {"relative-home", "rel/data", std::nullopt, "", "",
       "no folder for the saves: set HOME or XDG_DATA_HOME to an absolute path, or pass "
       "--data-dir"},
      {std::nullopt, "/xdg/data", std::nullopt, "", "",
       "no folder for the preferences: set HOME or XDG_CONFIG_HOME to an absolute path, or "
       "pass --data-dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home.value_or("(no HOME)") + " / " + c.dataHome.value_or("(no XDG)"));
    Environment env;
    env.Set("HOME", c.home);
    env.Set("XDG_DATA_HOME", c.dataHome);
    env.Set("XDG_CONFIG_HOME", c.configHome);
    const AppPaths paths = ResolvePaths(CommandLine{}, "/opt/velmorra/bin/velmorra");
    EXPECT_EQ(paths.error, c.error);
    EXPECT_EQ(paths.data.string(), c.data);
    EXPECT_EQ(paths.prefs.string(), c.prefs);
  }
  // --data-dir needs no variable at all.
  Environment env;
  env.Set("HOME", std::nullopt);
  CommandLine withDir;
  // A relative folder is accepted here and kept as given, unlike a relative value in a variable.
  withDir.dataDir = "saves";
  const AppPaths paths = ResolvePaths(withDir, "/opt/velmorra/bin/velmorra");
  EXPECT_EQ(paths.error, "");
  EXPECT_EQ(paths.data, "saves");
}

}  // namespace
