/*
 * Runs the debug overlay against a headless software renderer and judges it by its state and by
 * single pixels read back. Events go straight into the ImGui layer, and a following Draw lets the
 * widgets react to them, so event and frame alternate in the click sequences. The device
 * information texts and the frame rate counter are tested without a renderer, from values filled
 * in by hand.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/debug/DebugOverlay.h"
#include "core/debug/ErrorLogOnGUIMyTools.h"
#include "core/debug/FPS.h"
#include "core/debug/GetDeviceInfo.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/debug/DeviceInfo.h"
#include "engine/debug/ImGuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "support/TestSupport.h"

namespace {

// The overlay drawn by the software renderer into memory, the way a headless run draws.
class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    // The last argument 0 keeps a driver already set in the environment. Both variables must be in
    // place before the device is created, as SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Input::ResetInstance();
    engine::SdlRenderDevice::Options o;
    o.headless = true;
    device = std::make_unique<engine::SdlRenderDevice>(o);
    overlay = DebugOverlay::Install(*runtime, *device, false);
    runtime->Frame(1.0f / 60.0f);  // the console subscribes when it starts
  }
  ~OverlayTest() override {
    // Members are destroyed only after this body has run, which would be too late: the input would
    // already have been reset.
    runtime.reset();  // the overlay leaves the device and the input while both are there
    engine::Input::ResetInstance();
  }

  void Draw() { device->Render(*runtime); }
  static SDL_Event Key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    return e;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL lays out motion and button events with x and y at the same offsets, so filling the
    // button member gives a motion event its position too.
    e.button.x = x, e.button.y = y;
    return e;
  }
  engine::ImGuiOverlay& Gui() { return *overlay->Gui(); }
  ErrorLogOnGUIMyTools& Console() { return *overlay->Console(); }
  // True where the background shows, with nothing drawn over it. The shift drops the lowest byte,
  // so 0x181422FF compares as 0x181422.
  bool Dark(int x, int y) { return (device->ReadPixel(x, y) >> 8) == 0x181422; }

  std::unique_ptr<engine::SdlRenderDevice> device;
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
  DebugOverlay* overlay = nullptr;
};

TEST_F(OverlayTest, TheConsoleOpensOnAnErrorLineAndIgnoresTheRest) {
  engine::Log::Warning("a warning");
  engine::Log::Info("a plain line");
  EXPECT_FALSE(Console().IsVisible());
  engine::Log::Error("the store is gone");
  EXPECT_TRUE(Console().IsVisible());
  ASSERT_EQ(Console().Entries().size(), 1u);
  EXPECT_EQ(Console().Entries()[0], "the store is gone\n");

  // Drawn over the whole screen; "Close" (top left) hides it, "Clear" empties it.
  Draw();
  EXPECT_FALSE(Dark(640, 400));
  // Writes a picture only when the variable names a directory; an ordinary run skips this.
  if (const char* dir = std::getenv("VELMORRA_SCREENSHOT_DIR")) {
    device->SaveScreenshot(*runtime, std::filesystem::path(dir) / "console.png");
  }
  // Move, press and release each get their own frame, because ImGui finds the hovered button while
  // drawing and a button fires on release. The click at x 60 empties the list, the one at x 270
  // hides the console.
  Gui().HandleEvent(Mouse(SDL_MOUSEMOTION, 60, 50));
  Draw();
  Gui().HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 60, 50));
  Draw();
  Gui().HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 60, 50));
  Draw();
  EXPECT_TRUE(Console().Entries().empty());
  Gui().HandleEvent(Mouse(SDL_MOUSEMOTION, 270, 50));
  Draw();
  Gui().HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 50));
  Draw();
  // Asked while the button is still held down, when the console has to keep the pointer to itself.
  EXPECT_TRUE(Gui().WantsPointer()) << "the press is the console's, not the game's";
  Gui().HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 270, 50));
  Draw();
  EXPECT_FALSE(Console().IsVisible());
  // The release was handled while a frame was being drawn, so another frame is needed before the
  // pixel shows the background again.
  Draw();
  EXPECT_TRUE(Dark(640, 400));
}

TEST_F(OverlayTest, F12OrAThreeFingerTapTogglesThePanel) {
  Draw();
  EXPECT_TRUE(Dark(1000, 100));
  EXPECT_TRUE(Gui().HandleEvent(Key(SDL_SCANCODE_F12)));
  EXPECT_TRUE(overlay->IsShown());
  Draw();  // a new window measures itself in its first frame
  Draw();
  EXPECT_FALSE(Dark(1000, 100)) << "the panel sits at the top right";
  // The return value tells whether the overlay used the event: F12 is taken, F11 is left to
  // others.
  EXPECT_FALSE(Gui().HandleEvent(Key(SDL_SCANCODE_F11)));

  // What counts is how many fingers are down at once. Two change nothing and the third hides the
  // panel that F12 opened; after one lifts, two remain, and finger 4 makes three again.
  Gui().HandleEvent(Finger(SDL_FINGERDOWN, 1));
  Gui().HandleEvent(Finger(SDL_FINGERDOWN, 2));
  EXPECT_TRUE(overlay->IsShown());
  Gui().HandleEvent(Finger(SDL_FINGERDOWN, 3));
  EXPECT_FALSE(overlay->IsShown());
  Gui().HandleEvent(Finger(SDL_FINGERUP, 3));
  Gui().HandleEvent(Finger(SDL_FINGERDOWN, 4));  // three again: a second tap
  EXPECT_TRUE(overlay->IsShown());
}

TEST(GetDeviceInfo, LabelsInTheirOrderAndThePhoneIdsUnavailable) {
  engine::DeviceInfo info;
  info.model = "Board";
  info.graphicsId = 4242;
  info.videoMemoryMB = 512;
  info.renderTargets = 1;
  info.textureCopy = true;
  info.os = "Linux 6.1";
  info.interfaces = {{"eth0", "up", "Ethernet", "02:00:00:00:00:01"},
                     {"lo", "up", "Loopback", "00:00:00:00:00:00"}};
  GetDeviceInfo screen;
  screen.Fill(info);
  const auto& t = screen.Texts();
  EXPECT_EQ(t[0], "设备模型：Board");
  EXPECT_EQ(t[4], "是否支持纹理复制：True");
  EXPECT_EQ(t[5], "显卡ID：4242");
  EXPECT_EQ(t[11], "显存大小（单位：MB）：512");
  EXPECT_EQ(t[12], "是否支持多线程渲染：False");
  EXPECT_EQ(t[13], "支持的渲染目标数量：1");
  EXPECT_EQ(t[14], "");
  EXPECT_EQ(t[15], "操作系统：Linux 6.1");
  // The addresses of the interfaces are joined into one text, each with its own label; name, state
  // and type do not appear.
  EXPECT_EQ(t[16], "   mac地址：02:00:00:00:00:01   mac地址：00:00:00:00:00:00");
  EXPECT_EQ(t[17], "IMEI0:(unavailable)");
  EXPECT_EQ(t[18], "IMEI1:(unavailable)");
  EXPECT_EQ(t[19], "MEID:(unavailable)");
}

TEST(FPS, AveragesOverTheIntervalAndKeepsTheFrameTimes) {
  FPS fps;  // a sample every half second
  // Three frames make 0.375 s, short of the half second. The fourth completes it: 4 frames / 0.5 s
  // = 8 fps, at 125 ms each. These fractions are exact in binary, so comparing floats for equality
  // works.
  for (int i = 0; i < 3; ++i) fps.Update(0.125f);
  EXPECT_EQ(fps.Fps(), 0.0f) << "not sampled yet";
  fps.Update(0.125f);
  EXPECT_EQ(fps.Fps(), 8.0f);
  EXPECT_EQ(fps.LastSample(), 125.0f);
  // The second interval starts from zero: 2 frames / 0.5 s = 4 fps, at 250 ms each.
  fps.Update(0.25f);
  fps.Update(0.25f);
  EXPECT_EQ(fps.Fps(), 4.0f);
  EXPECT_EQ(fps.LastSample(), 250.0f);
  EXPECT_EQ(fps.Slowest(), 250.0f);
}

}  // namespace
