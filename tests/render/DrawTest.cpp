#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "HeadlessScene.h"
#include "engine/render/Light2D.h"
#include "engine/render/sdl/PictureBlend.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TileLayerRenderer.h"
#include "engine/render/sdl/VeilKernels.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::Vec2;

TEST(Draw, SpritesLandWhereTheirLayoutSaysWithColourSortingAndTint) {
  HeadlessScene s;
  s.Square({-60, 0}, 30, Color(1, 0, 0));
  s.Square({60, 0}, 30, Color(0, 0, 1));
  // Two overlapping squares in the world layer: the lower one (smaller y) is in front,
  // whatever the creation order.
  s.Square({0, 10}, 30, Color(0, 1, 0));
  s.Square({0, 0}, 30, Color(1, 1, 0));
  // A higher layer beats y; the ground layer is behind everything.
  s.Square({0, -50}, 20, Color(1, 1, 1), engine::sorting::kEffect);
  s.Square({0, -50}, 40, Color(1, 0, 1), engine::sorting::kGround);
  engine::SpriteRenderer* hit = s.Square({100, 60}, 20, Color(1, 0, 0));
  hit->SetMaterialColor("_Color", Color(0, 0, 1));
  hit->SetMaterialFloat("_BeAttack", 1);
  engine::SpriteRenderer* calm = s.Square({-100, 60}, 20, Color(1, 0, 0));
  calm->SetMaterialColor("_Color", Color(0, 0, 1));  // no tint while "_BeAttack" is 0
  s.Draw();

  struct Probe {
    const char* what;
    Vec2 at;
    int r, g, b;
  } probes[] = {
      {"left square", {-60, 0}, 255, 0, 0},      {"right square", {60, 0}, 0, 0, 255},
      {"front of overlap", {0, 5}, 255, 255, 0}, {"back shows above", {0, 22}, 0, 255, 0},
      {"higher layer", {0, -50}, 255, 255, 255}, {"ground around it", {0, -65}, 255, 0, 255},
      {"background", {-140, -80}, 0, 0, 0},      {"untinted", {-100, 60}, 255, 0, 0},
  };
  for (const Probe& p : probes) {
    const uint32_t c = s.At(p.at.x, p.at.y);
    EXPECT_NEAR(R(c), p.r, 2) << p.what;
    EXPECT_NEAR(G(c), p.g, 2) << p.what;
    EXPECT_NEAR(B(c), p.b, 2) << p.what;
  }
  const uint32_t tinted = s.At(100, 60);
  EXPECT_GT(B(tinted), R(tinted)) << "a red sprite hit with a blue tint reads blue";
}

TEST(Draw, FacingByYawMirrorsThePicture) {
  HeadlessScene s;
  // A sprite whose pivot is at its left edge: it extends right at yaw 0, left at yaw 180.
  engine::SpriteRenderer* sp = s.Square({0, 0}, 20, Color(1, 1, 1));
  sp->SetPivot(Vec2{0.0f, 0.5f});
  s.Draw();
  EXPECT_GT(R(s.At(10, 0)), 200);
  EXPECT_LT(R(s.At(-10, 0)), 50);
  sp->SetYaw(180);
  s.Draw();
  EXPECT_LT(R(s.At(10, 0)), 50);
  EXPECT_GT(R(s.At(-10, 0)), 200);
}

TEST(Draw, ARadialFillDrawsItsFractionClockwiseFromTheTop) {
  HeadlessScene s;
  engine::SpriteRenderer* sweep = s.Square({0, 0}, 80, Color(1, 1, 1));
  struct Case {
    float fill;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  for (const Case& c : {Case{1.0f, true, true, true, true}, Case{0.3f, true, false, false, false},
                        Case{0.6f, true, true, false, false}, Case{0.0f, false, false, false, false}}) {
    SCOPED_TRACE(c.fill);
    sweep->SetRadialFill(c.fill);
    s.Draw();
    EXPECT_EQ(R(s.At(20, 20)) > 128, c.topRight);
    EXPECT_EQ(R(s.At(20, -20)) > 128, c.bottomRight);
    EXPECT_EQ(R(s.At(-20, -20)) > 128, c.bottomLeft);
    EXPECT_EQ(R(s.At(-20, 20)) > 128, c.topLeft);
  }
}

TEST(Draw, DarknessIsBrightInsideTheLightDarkOutsideAndGradedBetween) {
  HeadlessScene s;
  s.Square({0, 0}, 400, Color(1, 1, 1), engine::sorting::kGround);
  s.camera->SetAmbient(Color(0, 0, 0));
  engine::Object& lo = s.runtime.StartScene().CreateObject("Light");
  auto* light = lo.AddComponent<engine::Light2D>();
  light->SetRadii(20, 50);
  s.Draw();
  auto lum = [&](float r) { return R(s.At(r, 0)); };
  EXPECT_GT(lum(0), 245);
  EXPECT_GT(lum(15), 240) << "inside the inner radius";
  EXPECT_LT(lum(70), 12) << "outside the outer radius";
  const int a = lum(27), b = lum(35), c = lum(43);
  EXPECT_GT(a, b);
  EXPECT_GT(b, c);
  EXPECT_GT(b, 40);
  EXPECT_LT(b, 215);

  light->SetOn(false);  // no light on: no darkness at all
  s.Draw();
  EXPECT_GT(lum(70), 245);
}

// A veil that stays put is made once and then placed: it must be the veil that is computed
// in place and blended straight onto the frame, pixel for pixel (here a ring with a halo, as
// the game's camera carries, between pixels: the first frame computes it in place, the second
// places the made one with the renderer's own blend).
TEST(Draw, ThePlacedDarknessVeilIsTheOneComputedInPlace) {
  HeadlessScene s;
  s.Square({0, 0}, 400, Color(1, 1, 1), engine::sorting::kGround);
  s.camera->SetAmbient(Color::FromBytes(40, 38, 70));
  engine::Object& lo = s.runtime.StartScene().CreateObject("Light");
  lo.SetPosition({10.3f, -4.6f});
  lo.AddComponent<engine::Light2D>()->SetRadii(40, 70);
  auto* halo = s.runtime.StartScene().CreateObject("Halo", &lo).AddComponent<engine::Light2D>();
  halo->SetRadii(0, 60);
  halo->SetIntensity(0.3f);
  auto frame = [&] {
    s.Draw();
    std::vector<uint32_t> px;
    for (int y = 0; y < s.device->Height(); ++y) {
      for (int x = 0; x < s.device->Width(); ++x) px.push_back(s.device->ReadPixel(x, y));
    }
    return px;
  };
  const std::vector<uint32_t> inPlace = frame();
  const std::vector<uint32_t> placed = frame();
  EXPECT_EQ(inPlace, placed);
  EXPECT_GT(R(s.At(10, -4)), 200);
  EXPECT_LT(R(s.At(150, 80)), 110);
}

// The veil and the texts skip the renderer only while our blend is exactly its own, for the
// in-memory frame and a window's; a different SDL would quietly take the slow way back.
TEST(Draw, TheBlendsThatSkipTheRendererAreItsOwn) {
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    EXPECT_TRUE(engine::veil::BlendMatchesSdl(format));
    EXPECT_TRUE(engine::veil::FillMatchesSdl(format));
    EXPECT_TRUE(engine::blend::MatchesSdl(format));
  }
}

TEST(Draw, ColourTagsColourTheirPartOfTheText) {
  HeadlessScene s;
  ASSERT_TRUE(s.device->HasFont()) << "scripts/setup.sh installs the font";
  engine::Object& o = s.runtime.StartScene().CreateObject("Text");
  auto* t = o.AddComponent<engine::TextRenderer>();
  t->SetText("<color=#ff0000>MMMM</color>MMMM");
  t->SetFontSize(40);
  t->SetOutline(false);
  s.Draw();
  int red = 0, white = 0;
  for (int x = 0; x < s.device->Width(); ++x) {
    for (int y = 60; y < 120; ++y) {
      const uint32_t c = s.device->ReadPixel(x, y);
      if (R(c) > 200 && G(c) < 60 && B(c) < 60) red += x < 160 ? 1 : -1000;
      if (R(c) > 200 && G(c) > 200 && B(c) > 200) white += x >= 160 ? 1 : -1000;
    }
  }
  EXPECT_GT(red, 50) << "red letters, all on the left half";
  EXPECT_GT(white, 50) << "white letters, all on the right half";
}

TEST(Draw, AMinimapCameraRendersIntoAPictureShownOnScreen) {
  HeadlessScene s;
  s.Square({0, 0}, 40, Color(0, 1, 0));
  engine::Object& mc = s.runtime.StartScene().CreateObject("MiniMapCamera");
  mc.SetPosition({500, 500});  // looks somewhere else: only blue there
  auto* mini = mc.AddComponent<engine::Camera2D>();
  mini->SetTargetTexture("mini", 32, 32);
  mini->SetBackground(Color(0, 0, 1));
  mini->SetDrawsLights(false);
  auto* img = s.runtime.StartScene().CreateObject("MiniMap").AddComponent<engine::ScreenImage>();
  img->path = "@rt/mini";
  img->anchor = {1, 0};
  img->pivot = {1, 0};
  img->size = {40, 40};
  s.Draw();
  s.Draw();  // the second frame reads the picture by name from the cache
  const uint32_t corner = s.device->ReadPixel(s.device->Width() - 20, 20);
  EXPECT_GT(B(corner), 200);
  EXPECT_LT(G(corner), 40);
  EXPECT_GT(G(s.At(0, 0)), 200) << "the main camera still shows the world";
}

// A minimap drawn ten times a second keeps its picture in between, and is drawn again at once
// when asked, given new bounds, or when its view jumps elsewhere.
TEST(Draw, AMinimapWithARefreshIntervalKeepsItsPictureUntilARefreshIsDue) {
  HeadlessScene s;
  engine::Object& mc = s.runtime.StartScene().CreateObject("MiniMapCamera");
  mc.SetPosition({500, 500});
  auto* mini = mc.AddComponent<engine::Camera2D>();
  mini->SetTargetTexture("mini", 32, 32);
  mini->SetBackground(Color(0, 0, 1));
  mini->SetDrawsLights(false);
  mini->SetRefreshInterval(0.1);
  auto* img = s.runtime.StartScene().CreateObject("MiniMap").AddComponent<engine::ScreenImage>();
  img->path = "@rt/mini";
  img->anchor = {1, 0};
  img->pivot = {1, 0};
  img->size = {40, 40};
  engine::SpriteRenderer* square = s.Square({500, 500}, 2000, Color(0, 1, 0));
  square->SetEnabled(false);
  const auto seen = [&] {
    const uint32_t c = s.device->ReadPixel(s.device->Width() - 20, 20);
    return R(c) > 200 ? 'r' : G(c) > 200 ? 'g' : B(c) > 200 ? 'b' : '?';
  };
  const struct {
    const char* what;
    std::function<void()> change;
    char shown;
    int drawn;
  } steps[] = {
      {"the first frame draws it", [] {}, 'b', 1},
      {"a change shows only at the next refresh", [&] { square->SetEnabled(true); }, 'b', 0},
      {"half the interval later it is still kept", [&] { s.runtime.Frame(0.05f); }, 'b', 0},
      {"a whole interval later it is drawn again", [&] { s.runtime.Frame(0.05f); }, 'g', 1},
      {"asked for, at once", [&] { square->SetColor(Color(1, 0, 0)), mini->RequestRefresh(); },
       'r', 1},
      {"new bounds, at once",
       [&] { square->SetColor(Color(0, 1, 0)), mini->SetBounds({0, 0}, {9000, 9000}); }, 'g', 1},
      {"the view jumps, at once", [&] { mc.SetPosition({5000, 5000}); }, 'b', 1},
      {"nothing due, nothing drawn", [] {}, 'b', 0},
  };
  for (const auto& step : steps) {
    step.change();
    s.Draw();
    EXPECT_EQ(seen(), step.shown) << step.what;
    EXPECT_EQ(s.device->LastStats().targets, step.drawn) << step.what;
  }
}

// A 320x180 view (160 x 90 units from the middle) over a 400 x 300 map.
TEST(Draw, ACameraWithBoundsStopsAtTheMapsEdge) {
  HeadlessScene s;
  s.camera->SetBounds({0, 0}, {400, 300});
  const struct {
    engine::Vec2 at, seen;
  } cases[] = {
      {{200, 150}, {200, 150}},  // in the middle it follows
      {{10, 20}, {160, 90}},     // at a corner the view ends at the edges
      {{395, 290}, {240, 210}},
      {{-50, 150}, {160, 150}},  // even from outside the map
  };
  for (const auto& c : cases) {
    s.camera->GetObject().SetPosition(c.at);
    const engine::Vec2 v = s.camera->ViewCenter(s.device->Width(), s.device->Height());
    EXPECT_FLOAT_EQ(v.x, c.seen.x) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(v.y, c.seen.y) << c.at.x << "," << c.at.y;
  }
  // Drawing uses it: the map's corner square sits in the picture's corner.
  s.Square({5, 5}, 10, Color(1, 0, 0));
  s.camera->GetObject().SetPosition({0, 0});
  s.Draw();
  const uint32_t corner = s.device->ReadPixel(3, s.device->Height() - 3);
  EXPECT_GT(R(corner), 200);
  // A map narrower than the view is centred; without bounds the camera is where it is.
  s.camera->SetBounds({0, 0}, {100, 300});
  EXPECT_FLOAT_EQ(s.camera->ViewCenter(320, 180).x, 50.0f);
  s.camera->ClearBounds();
  EXPECT_FLOAT_EQ(s.camera->ViewCenter(320, 180).x, 0.0f);
}

TEST(Draw, AScreenshotIsTheFrameAsDrawn) {
  HeadlessScene s;
  s.Square({-80, 0}, 40, Color(1, 0, 0));
  s.Square({80, 0}, 40, Color(0, 1, 0));
  testsupport::TempDir dir;
  ASSERT_TRUE(s.device->SaveScreenshot(s.runtime, dir.Path() / "shot.png"));
  auto shot = engine::LoadPng(dir.Path() / "shot.png");
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->width, s.device->Width());
  ASSERT_EQ(shot->height, s.device->Height());
  const auto pixel = [&](Vec2 world) {
    const Vec2 p = s.camera->WorldToScreen(world, shot->width, shot->height);
    return shot->At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(pixel({-80, 0}), engine::MakeRgba(255, 0, 0));
  EXPECT_EQ(pixel({80, 0}), engine::MakeRgba(0, 255, 0));
  EXPECT_EQ(pixel({0, 60}), engine::MakeRgba(0, 0, 0)) << "opaque background, not transparent";
  EXPECT_FALSE(s.device->SaveScreenshot(s.runtime, dir.Path() / "missing/folder/shot.png"));
}

TEST(Draw, TileLayersPlaceRowsFromTheTopOrFromTheBottom) {
  struct Case {
    bool bottomUp;
    Vec2 filled, empty;
  } cases[] = {{true, {-10, -10}, {10, 10}}, {false, {-10, -30}, {-10, -10}}};
  for (const Case& c : cases) {
    HeadlessScene s;
    engine::Object& o = s.runtime.StartScene().CreateObject("Ground");
    o.SetPosition({-20, -20});
    auto* t = o.AddComponent<engine::TileLayerRenderer>();
    t->width = 2, t->height = 2, t->tileSize = 20, t->bottomUp = c.bottomUp;
    t->tiles = {"", "UI/White"};
    t->cells = {1, 0, 0, 0};  // the first stored cell only
    s.Draw();
    EXPECT_GT(R(s.At(c.filled.x, c.filled.y)), 250) << c.bottomUp;
    EXPECT_LT(R(s.At(c.empty.x, c.empty.y)), 5) << c.bottomUp;
  }
}

// A tile under an opaque tile of a layer drawn later is not drawn at all; under a tile with
// see-through pixels it is. The picture is the same either way.
TEST(Draw, TilesUnderOpaqueTilesOfALaterLayerAreLeftOut) {
  struct Case {
    const char* wallTile;
    int tilesDrawn;
  };
  for (const Case& c : {Case{"UI/White", 4}, Case{"UI/Joystick_Knob", 6}}) {
    HeadlessScene s;
    auto layer = [&](const char* name, int order, const char* tile, std::vector<int> cells,
                     Color color) {
      engine::Object& o = s.runtime.StartScene().CreateObject(name);
      o.SetPosition({-20, 20});
      auto* t = o.AddComponent<engine::TileLayerRenderer>();
      t->width = 2, t->height = 2, t->tileSize = 20;
      t->tiles = {"", tile};
      t->cells = std::move(cells);
      t->color = color;
      t->sortingLayer = engine::sorting::kGround;
      t->sortingOrder = order;
    };
    layer("Ground", 0, "UI/White", {1, 1, 1, 1}, Color(1, 0, 0));
    layer("Walls", 1, c.wallTile, {1, 0, 0, 1}, Color(0, 0, 1));
    s.Draw();
    EXPECT_EQ(s.device->LastStats().tiles, c.tilesDrawn) << c.wallTile;
    const uint32_t wall = s.At(-10, 10), ground = s.At(10, 10);
    EXPECT_GT(B(wall), 120) << c.wallTile;
    EXPECT_EQ(R(wall) > 5, c.tilesDrawn == 6) << "the ground shows only through see-through pixels";
    EXPECT_GT(R(ground), 250) << c.wallTile;
    EXPECT_LT(B(ground), 5) << c.wallTile;
  }
}
