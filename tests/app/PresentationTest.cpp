#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/presentation/Presentation.h"
#include "engine/Runtime.h"
#include "engine/render/sdl/FrameTimes.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/Resources.h"
#include "support/TestSupport.h"

namespace {

int Brightness(uint32_t rgba) {
  return static_cast<int>((rgba >> 24) & 0xff) + static_cast<int>((rgba >> 16) & 0xff) +
         static_cast<int>((rgba >> 8) & 0xff);
}

// A drawn scene, not a blank or a clear colour: many colours, the lit middle (the character
// in its light ring) brighter than the dark corners.
void ExpectRenderedScene(const std::filesystem::path& file) {
  std::optional<engine::Image> shot = engine::LoadPng(file);
  ASSERT_TRUE(shot.has_value()) << file;
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 720);
  std::set<uint32_t> colours;
  for (int y = 0; y < shot->height; y += 4) {
    for (int x = 0; x < shot->width; x += 4) colours.insert(shot->At(x, y));
  }
  EXPECT_GT(colours.size(), 300u);
  long middle = 0, corners = 0;
  for (int d = -40; d < 40; d += 4) {
    middle += Brightness(shot->At(640 + d, 360 + d / 2));
    corners += Brightness(shot->At(40 + (d + 40) / 2, 680 - (d + 40) / 4));
  }
  EXPECT_GT(middle, 2 * corners) << "the light ring stands out of the darkness";
}

TEST(Presentation, ScreenshotOfTheFieldShowsARenderedScene) {
  struct Case {
    const char* name;
    bool window;
  };
  // A real window opens the display stack's D-Bus connection, which lives until the process
  // ends; the child's leak check must not count it.
  const std::string suppressions = (testsupport::SourceDir() / "tests" / "lsan.supp").string();
  setenv("LSAN_OPTIONS", ("suppressions=" + suppressions).c_str(), 1);
  for (Case c : {Case{"headless", false}, Case{"window", true}}) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const std::filesystem::path shot = dir.Path() / "shot.png";
    std::string command = std::string(PRESENTATION_SCENE) + " " + shot.string();
    std::optional<testsupport::VirtualDisplay> display;
    if (c.window) {
      if (!testsupport::VirtualDisplay::Installed()) {
        GTEST_SKIP() << "Xvfb is missing (scripts/setup.sh installs it)";
      }
      // A real window on a virtual display, a few seconds of real frames.
      display.emplace();
      ASSERT_FALSE(display->Name().empty()) << "the virtual display did not start";
      command = "DISPLAY=" + display->Name() + " " + command + " 3";
    } else {
      command += " 0.5 --headless";
    }
    ASSERT_EQ(std::system((command + " >" + (dir.Path() / "log.txt").string() + " 2>&1").c_str()),
              0)
        << testsupport::ReadFile(dir.Path() / "log.txt");
    ExpectRenderedScene(shot);
    // A virtual display has no graphics card: OpenGL there rasterises on the CPU, where the
    // software renderer is the faster choice.
    EXPECT_NE(testsupport::ReadFile(dir.Path() / "log.txt").find("renderer software"),
              std::string::npos);
  }
}

}  // namespace

namespace {

// Headless there is no display to ask: its rate counts as 60, and no choice paces above it.
// Every drawn real-time frame is a line of the frame log.
TEST(Presentation, FramesArePacedToTheChosenRateAndEachIsLogged) {
  engine::Runtime& rt = engine::Runtime::Instance();
  presentation::Options options;
  options.headless = true;
  ASSERT_TRUE(presentation::Open(rt, options));
  for (const auto& [chosen, paced] : {std::pair{0, 60.0}, {30, 30.0}, {60, 60.0}, {144, 60.0}}) {
    presentation::SetFrameRate(chosen);
    EXPECT_EQ(presentation::FrameRate(), paced) << chosen;
  }
  testsupport::TempDir dir;
  EXPECT_FALSE(presentation::OpenFrameLog(dir.Path() / "missing" / "frames.csv"));
  ASSERT_TRUE(presentation::OpenFrameLog(dir.Path() / "frames.csv"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(presentation::FrameStep(rt));
  presentation::SetDrawing(false);  // a frame nobody sees is not logged
  presentation::FrameStep(rt);
  presentation::SetDrawing(true);
  EXPECT_GE(presentation::Device()->Frames().WorstMs(), presentation::Device()->Frames().Last().frameMs);
  engine::Runtime::ResetInstance();  // the device goes, and the log is closed

  std::istringstream log(testsupport::ReadFile(dir.Path() / "frames.csv"));
  std::string line;
  std::getline(log, line);
  EXPECT_EQ(line, engine::FrameTimes::kCsvHeader);
  double last = -1;
  int lines = 0;
  while (std::getline(log, line)) {
    ++lines;
    std::istringstream fields(line);
    double values[5];
    char comma = 0;
    fields >> values[0];
    for (int f = 1; f < 5; ++f) fields >> comma >> values[f];
    ASSERT_FALSE(fields.fail()) << line;
    EXPECT_GT(values[0], last) << "seconds since start go up";
    last = values[0];
  }
  EXPECT_EQ(lines, 5);
}

TEST(Presentation, ExportArtWritesTheMapTilesAndTheEngineSamplesAsPng) {
  testsupport::TempDir dir;
  const int written = presentation::ExportArt(dir.Path());
  EXPECT_GT(written, 40);
  // With the tables, every item gets its icon, shaped by its category.
  testsupport::TempDir withItems;
  EXPECT_GT(presentation::ExportArt(withItems.Path(), testsupport::RealContent()), written + 50);
  EXPECT_TRUE(std::filesystem::exists(withItems.Path() / "ItemIcons"));
  for (const char* tile :
       {"Tiles/Grass_0", "Tiles/Grass_3", "Tiles/Water_1", "Tiles/Wall_2", "Tiles/Planks_0"}) {
    const std::filesystem::path file = dir.Path() / (std::string(tile) + ".png");
    std::optional<engine::Image> picture = engine::LoadPng(file);
    ASSERT_TRUE(picture.has_value()) << file;
    EXPECT_EQ(picture->width, 32) << tile;
  }
}

}  // namespace
