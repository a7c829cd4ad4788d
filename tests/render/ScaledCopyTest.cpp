#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/ScaledCopy.h"

namespace {

// The UI's scaled copies skip the renderer only while they are its own to the pixel, for the
// in-memory frame and a window's.
TEST(ScaledCopy, PlannedCopiesAreTheRenderersOwn) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    EXPECT_TRUE(engine::blend::ScaledMatchesSdl(format));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
