#include "app/presentation/Presentation.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "art/ProceduralArt.h"
#include "creatures/TextTeXiao.h"
#include "creatures/art/CreatureArt.h"
#include "data/ExcelDataManager.h"
#include "engine/Log.h"
#include "engine/RenderDevice.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/ui/Skin.h"
#include "engine/ui/input/UiInput.h"
#include "items/ItemEnums.h"
#include "items/ItemTables.h"
#include "items/art/ItemArt.h"
#include "ui/NaiJiuTiShi.h"
#include "world/MapArt.h"

namespace presentation {
namespace {

engine::SdlRenderDevice* device = nullptr;

// Frames are paced to the display's refresh rate, or to the lower rate the player chose. A
// device may report vsync and still return at once (the software renderer under X does), so
// the pacer sleeps out the frame unless presenting is seen to wait for the display itself.
struct Pacing {
  using Clock = std::chrono::steady_clock;
  engine::FramePacer pacer{60.0};
  int chosen = 0;             // frames a second the player chose; 0: the display's rate
  double rate = 60.0;         // what the frames are paced to now
  int framesToRateCheck = 0;  // the window may move to another display
  float presentMs = 0;        // smoothed time spent presenting
  bool started = false;
  Clock::time_point first, lastEnd;
};
Pacing pacing;

bool drawing = true;

// Lets a simulated run skip drawing the frames nobody sees; screenshots draw on demand.
class GatedDevice : public engine::RenderDevice {
 public:
  explicit GatedDevice(std::unique_ptr<engine::SdlRenderDevice> inner) : inner_(std::move(inner)) {}
  void Render(engine::Runtime& runtime) override {
    if (drawing) inner_->Render(runtime);
  }

 private:
  std::unique_ptr<engine::SdlRenderDevice> inner_;
};

}  // namespace

std::string NoDisplayReason() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  // A driver chosen by hand (a console, a test harness) is the player's call.
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return "";
  return "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

void ShowErrorBox(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmorra", text.c_str(), nullptr);
}

bool Open(engine::Runtime& runtime, const Options& options) {
  if (options.headless) {
    // Never touch a display, whatever the environment says.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  engine::SdlRenderDevice::Options o;
  o.headless = options.headless;
  o.width = options.width;
  o.height = options.height;
  o.vsync = options.vsync;
  std::unique_ptr<engine::SdlRenderDevice> made;
  try {
    made = std::make_unique<engine::SdlRenderDevice>(o);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("no picture: ") + e.what());
    device = nullptr;
    return false;
  }
  // Without a display SDL may still find a driver that draws into nothing at full speed.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (!options.headless && driver && !(chosen && *chosen) &&
      (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
    engine::Log::Error(std::string("no window: the only video driver is \"") + driver + "\"");
    device = nullptr;
    return false;
  }
  device = made.get();
  made->SetDrawJoystick(false);  // the HUD draws the joystick, in its size and opacity
  drawing = true;
  runtime.SetRenderDevice(std::make_unique<GatedDevice>(std::move(made)));
  engine::Input::Instance().Attach(runtime);
  engine::ui::AttachUiInput(runtime);  // after the input: the UI reads this frame's events
  engine::Resources& art = engine::Resources::Instance();
  art.SetArtRoot(options.artRoot);
  art.SetPictureMaker(&art::Picture);
  itemart::InstallItemArt();
  creatureart::InstallCreatureArt();
  RegisterTeXiaoViews();
  engine::Log::Info("drawing with the " + device->RendererName() + " renderer at " +
                    std::to_string(device->Width()) + "x" + std::to_string(device->Height()) +
                    ", paced to " + std::to_string(static_cast<int>(FrameRate())) + " fps" +
                    (device->VsyncActive() ? " (vsync asked)" : ""));
  return true;
}

engine::SdlRenderDevice* Device() {
  return device;
}

void SetDrawing(bool on) {
  drawing = on;
}

void SetFrameRate(int framesPerSecond) {
  pacing.chosen = framesPerSecond > 0 ? framesPerSecond : 0;
  pacing.framesToRateCheck = 0;
}

double FrameRate() {
  const double display = device ? device->RefreshRate() : 60.0;
  return pacing.chosen > 0 ? std::min<double>(pacing.chosen, display) : display;
}

bool OpenFrameLog(const std::filesystem::path& file) {
  std::string error;
  if (device && device->Frames().OpenLog(file, error)) return true;
  engine::Log::Error(device ? error : "no frame log without a picture: " + file.string());
  return false;
}

void Frame(engine::Runtime& runtime) {
  const Pacing::Clock::time_point start = Pacing::Clock::now();
  if (!pacing.started) {
    pacing.started = true;
    pacing.first = pacing.lastEnd = start;
  }
  runtime.Tick();
  const Pacing::Clock::time_point end = Pacing::Clock::now();
  if (!device || !drawing) return;
  auto ms = [](auto d) { return std::chrono::duration<float, std::milli>(d).count(); };
  engine::FrameSample sample;
  sample.seconds = std::chrono::duration<double>(start - pacing.first).count();
  sample.frameMs = ms(end - pacing.lastEnd);
  sample.drawMs = device->LastDrawMs();
  sample.presentMs = device->LastPresentMs();
  sample.updateMs = std::max(0.0f, ms(end - start) - sample.drawMs - sample.presentMs);
  device->Frames().Add(sample);
  pacing.lastEnd = end;
}

void WaitForNextFrame() {
  if (--pacing.framesToRateCheck <= 0) {
    pacing.rate = FrameRate();
    pacing.pacer.SetRate(pacing.rate);
    pacing.framesToRateCheck = 60;
  }
  if (device) pacing.presentMs += (device->LastPresentMs() - pacing.presentMs) * 0.1f;
  // Presenting that waits for a good part of the frame is vsync at work: at the display's
  // own rate a pacer on top would only drift against it.
  const double period = 1000.0 / pacing.rate;
  const bool vsyncWaits = device && device->VsyncActive() && pacing.presentMs > 0.25 * period;
  if (vsyncWaits && pacing.rate >= device->RefreshRate()) return;
  pacing.pacer.Wait();
}

bool FrameStep(engine::Runtime& runtime) {
  Frame(runtime);
#ifndef __EMSCRIPTEN__  // in the browser, the page's animation frames pace the game
  WaitForNextFrame();
#endif
  return !QuitRequested();
}

std::function<bool(char32_t)> FontGlyphs() {
  const std::filesystem::path path = engine::TextCache::FindFont();
  if (path.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return {};
  TTF_Font* opened = TTF_OpenFontIndex(path.string().c_str(), 16, engine::TextCache::FaceIndex(path));
  if (!opened) return {};
  std::shared_ptr<TTF_Font> font(opened, TTF_CloseFont);
  return [font](char32_t c) { return TTF_GlyphIsProvided32(font.get(), c) != 0; };
}

bool QuitRequested() {
  return engine::Input::Instance().QuitRequested();
}

bool SaveScreenshot(engine::Runtime& runtime, const std::filesystem::path& file) {
  if (!device) {
    engine::Log::Error("no screenshot without a picture: " + file.string());
    return false;
  }
  return device->SaveScreenshot(runtime, file);
}

int ExportArt(const std::filesystem::path& dir, const std::filesystem::path& contentDir) {
  engine::Resources::Instance().SetPictureMaker(&art::Picture);
  if (!contentDir.empty()) {
    try {
      ExcelDataManager::Instance().Load(contentDir);
      itemart::InstallItemArt();
      creatureart::InstallCreatureArt();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("art export without the items: ") + e.what());
    }
  }
  std::vector<std::string> paths = art::SamplePaths();
  for (std::string_view p : engine::ui::Skin::Paths()) paths.emplace_back(p);
  for (std::string& p : art::HudIconPaths()) paths.push_back(std::move(p));
  for (std::string& p : NaiJiuTiShi::Pictures()) paths.push_back(std::move(p));
  std::set<std::string> seen(paths.begin(), paths.end());
  auto add = [&](std::string p) {
    if (!p.empty() && seen.insert(p).second) paths.push_back(std::move(p));
  };
  for (const tables::Items& row : itemtables::ItemRows()) {
    const std::string id = std::to_string(row.ID());
    add("ItemIcons/ItemIcon_" + id);
    if (row.LeiXing() == static_cast<int32_t>(ItemLeiXing::XieZi)) {
      add("ZhuangBeiSprite/ZB_" + id + "_L");
      add("ZhuangBeiSprite/ZB_" + id + "_R");
    } else if (row.LeiXing() < static_cast<int32_t>(ItemLeiXing::ShiPin)) {
      add("ZhuangBeiSprite/ZB_" + id);
    }
  }
  const ExcelDataManager& data = ExcelDataManager::Instance();
  for (const tables::MonstersDate& row : data.GetList<tables::MonstersDate>()) {
    add("GuaiWuSprites/Guai_" + std::to_string(row.ID()));
  }
  for (const tables::Map& map : data.GetList<tables::Map>()) {
    for (const auto& s : map.Kuang()) add("CaiJiWu/CaiJi_" + std::to_string(s.id));
    for (const auto& s : map.Cao()) add("CaiJiWu/CaiJi_" + std::to_string(s.id));
    for (const auto& s : map.Yu()) add("CaiJiWu/CaiJi_" + std::to_string(s.id));
  }
  for (const std::string& tile : mapart::TilePalette()) {
    if (tile.empty() || tile.back() != '*') {
      add(tile);
      continue;
    }
    for (int v = 0; v < 4; ++v) add(tile.substr(0, tile.size() - 1) + std::to_string(v));
  }
  return engine::ExportArt(paths, dir);
}

}  // namespace presentation
