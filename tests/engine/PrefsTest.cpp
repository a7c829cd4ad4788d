/*
 * Saves settings to files in a temporary folder and reads them back through a fresh Prefs, so that
 * the file is tested and not values still in memory. Setters change the values in memory; Save, or
 * the end of the object's life, writes them out. Damaged files and failed writes are covered too:
 * neither may lose what was on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/TestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Prefs, ValuesSurviveARoundTripWithTheirTypes) {
  testsupport::TempDir dir;
  // The test does not create the config folder, so Save has to.
  const fs::path file = dir.Path() / "config" / "prefs.json";
  {
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("YuYan_Key"));
    EXPECT_EQ(prefs.GetInt("YuYan_Key", 3), 3);
    prefs.SetInt("YuYan_Key", 2);
    prefs.SetFloat("BGMV_Key", 0.1f);
    prefs.SetFloat("SEV_Key", 1.0f);  // a whole-number float stays a float
    prefs.SetInt("ZhenDong_Key", -7);
    prefs.SetString("name", "Wén \"quoted\"");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("YuYan_Key"), 2);
  // Compared without tolerance: the text in the file must give back exactly the same float.
  EXPECT_EQ(prefs.GetFloat("BGMV_Key"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("SEV_Key"), 1.0f);
  EXPECT_EQ(prefs.GetInt("SEV_Key", -1), -1);  // a float is not an int
  // Conversion goes one way: an int can be read as a float, but a float read as an int gives the
  // default.
  EXPECT_EQ(prefs.GetFloat("YuYan_Key"), 2.0f);
  EXPECT_EQ(prefs.GetInt("ZhenDong_Key"), -7);
  EXPECT_EQ(prefs.GetString("name"), "Wén \"quoted\"");
  EXPECT_EQ(prefs.GetString("YuYan_Key", "x"), "x");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // The temp file used while saving must not be left behind.
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(Prefs, UnsavedChangesAreWrittenWhenThePrefsGoAway) {
  testsupport::TempDir dir;
  const fs::path file = dir.Path() / "prefs.json";
  { Prefs(file).SetInt("k", 5); }
  // Both Prefs are temporaries that end with their statement, so the value is on disk before the
  // second one opens the file.
  EXPECT_EQ(Prefs(file).GetInt("k"), 5);
}

TEST(Prefs, DamagedFilesAreMovedAsideAndDefaultsUsed) {
  // The binary case passes its length of 3, since its leading zero byte would otherwise end the
  // string at once.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not json", "{\"BGMV_Key\": 0.5"},
      {"not an object", "[1, 2]"},
      {"empty", ""},
      {"binary", std::string("\0\xff\x01", 3)},
      {"nested too deeply", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    testsupport::TempDir dir;
    const fs::path file = dir.Path() / "prefs.json";
    testsupport::WriteFile(file, text);
    testsupport::WriteFile(file.string() + ".corrupt", "an older casualty");
    std::vector<std::string> warnings;
    const int sub = Log::Subscribe([&](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    Prefs prefs;
    EXPECT_FALSE(prefs.Open(file));
    // The callback holds a reference to `warnings`, so it must be removed before that vector goes
    // out of scope.
    Log::Unsubscribe(sub);
    EXPECT_EQ(prefs.GetFloat("BGMV_Key", 1.0f), 1.0f);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    // The damaged file is kept for inspection, next to (not over) an earlier one.
    EXPECT_EQ(testsupport::ReadFile(file.string() + ".corrupt.1"), text);
    EXPECT_EQ(testsupport::ReadFile(file.string() + ".corrupt"), "an older casualty");
    prefs.SetFloat("BGMV_Key", 0.25f);
    ASSERT_TRUE(prefs.Save());
    // Moving the damaged file away freed its path, so saving works as usual afterwards.
    EXPECT_EQ(Prefs(file).GetFloat("BGMV_Key"), 0.25f);
  }
}

TEST(Prefs, FailedWriteKeepsTheOldFileAndReportsFailure) {
  testsupport::TempDir dir;
  const fs::path file = dir.Path() / "prefs.json";
  {
    Prefs prefs(file);
    prefs.SetInt("k", 1);
    ASSERT_TRUE(prefs.Save());
  }
  const std::string before = testsupport::ReadFile(file);
  // A folder where the temp file must go makes the write fail before the rename.
  fs::create_directory(file.string() + ".tmp");
  // An entry inside keeps a plain remove from clearing the folder out of the way, as that works
  // only on empty folders.
  fs::create_directory(file.string() + ".tmp/x");
  Prefs prefs(file);
  prefs.SetInt("k", 2);
  EXPECT_FALSE(prefs.Save());
  // The change stays marked as unsaved, so the second Save can write it without another SetInt.
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  EXPECT_EQ(testsupport::ReadFile(file), before);
  fs::remove_all(file.string() + ".tmp");
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Prefs(file).GetInt("k"), 2);
}

}  // namespace
}  // namespace engine
