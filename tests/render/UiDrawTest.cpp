/*
 * Draws canvas interfaces through the SDL render device without a visible window and judges them
 * by the pixels read back. A scene supplies the runtime and the device; widgets go under a canvas,
 * get their place from their rect, and appear in the frame only after a draw. One test compares
 * whole frames between the two drawing paths of the same device, one reads single pixels at places
 * worked out from the layout, and one writes a screenshot for people to look at. The input
 * instance is shared by the whole process, so each test resets it before it ends.
 */
#include <gtest/gtest.h>

#include "HeadlessScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Skin.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

using engine::Color;
using engine::Input;
using engine::Object;
using engine::Runtime;
using engine::SdlRenderDevice;
using namespace engine::ui;

namespace engine {
// Counts the UI's copies drawn without the renderer.
struct UiCopiesProbe {
  // The counter is a running total, so a caller reads it before and after drawing and uses the
  // difference.
  static uint64_t Direct(const SdlRenderDevice& d) { return d.uiCopiesDirect_; }
};
}  // namespace engine

namespace {

// ReadFrame returns what the last draw left, so the draw has to come first.
std::vector<uint32_t> Frame(HeadlessScene& s) {
  s.Draw();
  return s.device->ReadFrame();
}

// The same UI drawn with the pictures copied straight onto the frame and by the renderer:
// nine-slice frames (one poking out of the screen, one cut by a mask), a tinted fading bar, a
// plain colour strip and a camera's target picture, before and after the camera draws anew.
TEST(UiDraw, PicturesCopiedWithoutTheRendererAreItsOwnToThePixel) {
  // At six units a pixel many of the sizes and offsets below are not whole pixels, so the two
  // drawing paths must also agree on rounding: 500 units are 83.3 pixels.
  HeadlessScene scene;
  scene.Square({0, 0}, 400, Color{0.2f, 0.5f, 0.3f, 1}, engine::sorting::kGround);
  engine::SpriteRenderer* mark = scene.Square({5, 5}, 20, Color{1, 0.8f, 0.1f, 1});
  auto* mini = scene.runtime.StartScene().CreateObject("Mini").AddComponent<engine::Camera2D>();
  mini->SetTargetTexture("mini", 70, 70);
  mini->SetOrthographicSize(60);
  // With an interval this long the target is meant to stay as it is between the compared frames;
  // RequestRefresh below asks for the new picture.
  mini->SetRefreshInterval(1000);
  Object& root = widgets::MakeCanvas(scene.runtime.StartScene(), "UI", 0).GetObject();
  Image& outer = widgets::MakeFrame(root, "Outer", {900, 500});
  // Anchored and pivoted at the top left, then moved 170 units left and 90 up: about 28 pixels are
  // cut off at the left and 15 at the top.
  RectOf(outer.GetObject()).Place({0, 1}, {0, 1}, {-170, 90}, {900, 500});
  Image& inner = widgets::MakeFrame(root, "Inner", {700, 520});
  RectOf(inner.GetObject()).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {700, 520});
  // The name after "@rt/" is the one given to SetTargetTexture. The zero size does not matter,
  // because Stretch sets the rect from the parent's edges, 40 units in on each side.
  Image& map = widgets::MakeImage(inner.GetObject(), "Map", "@rt/mini", {0, 0});
  RectOf(map.GetObject()).Stretch({40, 40, 40, 40});
  Image& bar = widgets::MakeImage(root, "Bar", Skin::kBarFill, {1000, 90});
  bar.type = ImageType::Filled;
  // 0.37 of 1000 units is 370, or 61.7 pixels, so the cut edge of the fill lands inside a pixel.
  bar.SetFillAmount(0.37f);
  bar.color = Color{1, 0.4f, 0.3f, 0.6f};
  RectOf(bar.GetObject()).Place({0, 0}, {0, 0}, {40, 40}, {1000, 90});
  Image& strip = widgets::MakeImage(root, "Strip", Skin::kWhite, {1700, 50});
  strip.color = Color{0.05f, 0.04f, 0.08f, 0.7f};
  RectOf(strip.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 150}, {1700, 50});
  Object& window = widgets::Node(root, "Window", {500, 400});
  window.AddComponent<RectMask>();
  RectOf(window).Place({1, 0}, {1, 0}, {-30, 20}, {500, 400});
  Image& masked = widgets::MakeFrame(window, "Masked", {800, 650});
  // From -130 to 670 across and -90 to 560 up, against a window of 500 by 400: the mask cuts this
  // frame on all four sides.
  RectOf(masked.GetObject()).Place({0, 0}, {0, 0}, {-130, -90}, {800, 650});

  // Draws two frames with direct copies, then one by the renderer, without touching the scene in
  // between, so any difference comes from the drawing path.
  auto both = [&](const char* when) {
    SCOPED_TRACE(when);
    scene.device->SetDirectDrawing(true);
    const uint64_t before = engine::UiCopiesProbe::Direct(*scene.device);
    const std::vector<uint32_t> direct = Frame(scene), kept = Frame(scene);
    // Guards against an empty pass: if the device left the pictures to the renderer, the frames
    // would match without testing anything. Two frames with at least 20 direct copies each make
    // 40.
    EXPECT_GE(engine::UiCopiesProbe::Direct(*scene.device) - before, 2u * 20u);
    scene.device->SetDirectDrawing(false);
    const std::vector<uint32_t> renderer = Frame(scene);
    // Compared with == inside EXPECT_TRUE so that a failure does not print the pixels of both
    // frames.
    EXPECT_TRUE(direct == renderer) << "the copies made this frame";
    EXPECT_TRUE(kept == renderer) << "the copies kept from the last frame";
  };
  both("first frames");
  // Each change makes something kept from the first round stale: the moved mark and the refresh
  // alter the target's pixels, the new colour alters the frame's tint. A copy reused by mistake
  // would differ from the renderer's frame.
  mark->GetObject().SetPosition({-25, 10});
  mini->RequestRefresh();
  outer.color = Color{0.6f, 0.9f, 1, 0.8f};
  both("the target drawn again, the frame tinted");
  Input::ResetInstance();
}

// The 320x180 headless window: a canvas of 1920x1080 units, six units a pixel.
TEST(UiDraw, PicturesFillsMasksAndTextLandWhereTheLayoutSays) {
  HeadlessScene scene;
  Canvas& canvas = widgets::MakeCanvas(scene.runtime.StartScene(), "UI", 0);
  Object& root = canvas.GetObject();
  Image& red = widgets::MakeImage(root, "Red", "", {600, 300});
  red.color = Color{1, 0, 0, 1};
  RectOf(red.GetObject()).Place({0, 0}, {0, 0}, {0, 0}, {600, 300});  // pixels 0-100, 130-180
  Image& bar = widgets::MakeImage(root, "Bar", "", {1200, 120});
  bar.color = Color{0, 1, 0, 1};
  bar.type = ImageType::Filled;
  bar.SetFillAmount(0.5f);
  RectOf(bar.GetObject()).Place({1, 1}, {1, 1}, {0, 0}, {1200, 120});  // right 200 px, top 20
  Object& window = widgets::Node(root, "Window", {300, 300});
  window.AddComponent<RectMask>();
  RectOf(window).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});  // 25 px square
  // 900 units are 150 pixels, so centred on the window the picture would cover x 85 to 235. The
  // mask, 50 pixels wide around x 160, leaves 135 to 185. That is why x 160 must be blue and x
  // 190, still within the picture, must not.
  Image& blue = widgets::MakeImage(window, "Blue", "", {900, 300});
  blue.color = Color{0, 0, 1, 1};
  Text& text = widgets::MakeText(root, "Text", "WWWW", 120, {900, 200});
  text.color = Color::White();
  RectOf(text.GetObject()).Place({1, 0}, {1, 0}, {0, 0}, {900, 200});
  scene.Draw();
  Input::ResetInstance();

  EXPECT_EQ(R(scene.device->ReadPixel(50, 160)), 255);
  // Red alone would also be full on a white pixel; zero green shows that the tint was applied.
  EXPECT_EQ(G(scene.device->ReadPixel(50, 160)), 0);
  // The bar covers x 120 to 320 and is filled from the left, so the half fill ends at x 220,
  // between the two points read.
  EXPECT_EQ(G(scene.device->ReadPixel(170, 10)), 255);  // the filled half of the bar
  EXPECT_EQ(G(scene.device->ReadPixel(270, 10)), 0);    // the empty half
  EXPECT_EQ(B(scene.device->ReadPixel(160, 90)), 255);
  EXPECT_EQ(B(scene.device->ReadPixel(190, 90)), 0);  // the blue picture outside its mask
  // Without a font no glyphs can be expected, so the text is checked only where the device has
  // one.
  if (scene.device->HasFont()) {
    int lit = 0;
    // Counts bright pixels in the text's corner instead of naming exact ones, since glyph shapes
    // depend on the font.
    for (int x = 180; x < 320; ++x)
      for (int y = 150; y < 180; ++y) lit += R(scene.device->ReadPixel(x, y)) > 200;
    EXPECT_GT(lit, 20);
  }
}

// Not a check: a picture of the skin's widgets for whoever changes them.
TEST(UiDraw, SkinSampler) {
  // The last argument 0 keeps a video driver that is already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Runtime rt;
  SdlRenderDevice::Options o;
  o.headless = true;
  SdlRenderDevice device(o);
  Object& root = widgets::MakeCanvas(rt.StartScene(), "UI", 0).GetObject();
  Image& frame = widgets::MakeFrame(root, "Panel", {1100, 800});
  // Mixes Chinese, Latin and Korean with a colour tag, so one picture shows whether the glyphs of
  // each script are there.
  Text& title = widgets::MakeText(frame.GetObject(), "Title",
                                  "<color=#ffd600>设置</color> Settings 設定 설정", 44, {900, 80});
  RectOf(title.GetObject()).SetAnchoredPosition({0, 330});
  Button& b = widgets::MakeButton(frame.GetObject(), "OK", "确定 OK", {260, 90});
  RectOf(b.GetObject()).SetAnchoredPosition({-300, 180});
  Button& d = widgets::MakeButton(frame.GetObject(), "Off", "Disabled", {260, 90});
  d.interactable = false;
  RectOf(d.GetObject()).SetAnchoredPosition({0, 180});
  Toggle& t = widgets::MakeToggle(frame.GetObject(), "T", "English", {300, 60});
  t.SetIsOn(true);
  RectOf(t.GetObject()).SetAnchoredPosition({300, 180});
  Slider& s = widgets::MakeSlider(frame.GetObject(), "S", {600, 36});
  s.SetValue(0.6f);
  RectOf(s.GetObject()).SetAnchoredPosition({0, 40});
  Dropdown& dd = widgets::MakeDropdown(frame.GetObject(), "D", {"日本語", "한국어"}, {360, 70});
  RectOf(dd.GetObject()).SetAnchoredPosition({-200, -80});
  widgets::MakeInputField(frame.GetObject(), "I", "名字", {360, 70})
      .GetObject()
      .SetLocalPosition({200, -80});
  // The slots run from x -375 to 375 in steps of 150. The marks array needs one name for each
  // slot.
  for (int i = 0; i < 6; ++i) {
    Image& slot = widgets::MakeFrame(frame.GetObject(), "Slot", {110, 110}, "UI/Slot");
    RectOf(slot.GetObject()).SetAnchoredPosition({-375.0f + i * 150, -240});
    const char* marks[] = {"UI/Lock",  "UI/Crack",       "UI/Glow",
                           "UI/Shine", "UI/Icon_BeiBao", "UI/NaiJiu_Dun"};
    widgets::MakeImage(slot.GetObject(), "Mark", marks[i], {80, 80});
  }
  Image& sweep = widgets::MakeImage(frame.GetObject(), "Sweep", "UI/Icon_SheZhi", {100, 100});
  sweep.type = ImageType::Filled;
  sweep.fillMethod = FillMethod::Radial360;
  // 0.7 of a full turn is a sweep of 252 degrees.
  sweep.SetFillAmount(0.7f);
  RectOf(sweep.GetObject()).SetAnchoredPosition({450, 330});
  // Only the saving is checked; the look of the picture is left to the reader.
  EXPECT_TRUE(device.SaveScreenshot(rt, ::testing::TempDir() + "ui_skin.png"));
  Input::ResetInstance();
}

}  // namespace
