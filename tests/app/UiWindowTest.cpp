#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

namespace {

// The real game in a real window on a virtual display: synthetic SDL mouse and touch events go
// through the modal box to its callbacks, and a press on a button never walks the character.
TEST(UiWindow, MouseAndTouchReachTheModalBoxAndButtonsKeepTheCharacterStill) {
  if (!testsupport::VirtualDisplay::Installed()) {
    GTEST_SKIP() << "Xvfb is missing (scripts/setup.sh installs it)";
  }
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "the virtual display did not start";
  const std::string suppressions = (testsupport::SourceDir() / "tests" / "lsan.supp").string();
  setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
  testsupport::TempDir data;
  const std::string out = (data.Path() / "checks.txt").string();
  const std::string command = "DISPLAY=" + display.Name() + " " + std::string(UI_WINDOW_CHECK) +
                              " " + (testsupport::SourceDir() / "content").string() + " " +
                              data.Path().string() + " > " + out + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << testsupport::ReadFile(out);
}

}  // namespace
