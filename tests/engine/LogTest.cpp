#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "support/TestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A long run keeps the newest lines in the log and one older file, never more.
TEST(Log, TheFileRotatesAtItsSizeKeepingOneOldFile) {
  Log::Reset();
  testsupport::TempDir dir;
  const fs::path file = dir.Path() / "velmorra.log";
  Log::SetRotateBytes(1000);
  ASSERT_TRUE(Log::OpenFile(file));
  const std::string line(92, 'x');  // 100 bytes with "[info] " and the newline
  for (int i = 0; i < 55; ++i) Log::Info(line + (i == 54 ? "last" : ""));
  Log::CloseFile();

  EXPECT_TRUE(fs::exists(file.string() + ".1"));
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
  EXPECT_EQ(fs::file_size(file.string() + ".1"), 1000u);
  EXPECT_NE(testsupport::ReadFile(file).find("last"), std::string::npos);
  EXPECT_LT(fs::file_size(file), 1000u);

  // A run that starts on a full file begins a new one at once.
  testsupport::WriteFile(file, std::string(1500, 'y'));
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("new run");
  Log::Reset();
  EXPECT_EQ(testsupport::ReadFile(file), "[info] new run\n");
  EXPECT_EQ(fs::file_size(file.string() + ".1"), 1500u);
}

}  // namespace
}  // namespace engine
