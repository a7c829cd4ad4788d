#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/render/Camera2D.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/sdl/PictureBlend.h"
#include "engine/render/sdl/RendererProbe.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/ScaledCopy.h"
#include "engine/render/sdl/SpanPicture.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/VeilKernels.h"

namespace engine {

namespace {

// `keep`, when given, receives the texture's pixels (ARGB): the software renderer's copies of
// it can then be blended straight onto the frame.
SDL_Texture* MakeTexture(SDL_Renderer* r, const Image& source, bool silhouette,
                         bool mirrored = false, int scale = 1, std::vector<Rgba>* keep = nullptr) {
  Image img = source;
  if (scale > 1) {
    img = Image(source.width * scale, source.height * scale);
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x)
        img.pixels[static_cast<size_t>(y) * img.width + x] = source.At(x / scale, y / scale);
    }
  }
  // ARGB8888 like the frame: the software renderer's fast blits need matching formats.
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     img.width, img.height);
  if (!t) return nullptr;
  std::vector<Rgba> px = img.pixels;
  if (mirrored) {
    for (int y = 0; y < img.height; ++y) {
      std::reverse(px.begin() + static_cast<std::ptrdiff_t>(y) * img.width,
                   px.begin() + static_cast<std::ptrdiff_t>(y + 1) * img.width);
    }
  }
  if (silhouette) {
    for (Rgba& c : px) c = 0xFFFFFF00u | (c & 255u);
  }
  const bool opaque =
      !silhouette && std::all_of(px.begin(), px.end(), [](Rgba c) { return (c & 255u) == 255u; });
  for (Rgba& c : px) c = (c >> 8) | (c << 24);
  SDL_UpdateTexture(t, nullptr, px.data(), img.width * 4);
  // Opaque pictures (ground tiles) skip blending: on the software renderer that halves
  // the cost of filling the screen with ground.
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  if (keep) *keep = std::move(px);
  return t;
}

// The OpenGL renderer's name when it rasterises on the CPU, else "".
std::string CpuRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return "";
  return CpuRasteriserIn(info.name, SdlRenderDevice::GlString(0x1F01));  // GL_RENDERER
}

SdlRenderDevice::Options::Renderer ChosenRenderer(SdlRenderDevice::Options::Renderer wanted) {
  using R = SdlRenderDevice::Options::Renderer;
  const char* env = std::getenv("VELMORRA_RENDERER");
  const std::string choice = env ? env : "";
  if (choice == "software") return R::Software;
  if (choice == "accelerated") return R::Accelerated;
  if (choice == "auto") return R::Auto;
  if (!choice.empty()) Log::Warning("VELMORRA_RENDERER=" + choice + " is not auto, accelerated or software");
  return wanted;
}

// `probe`: what a child process found the accelerated renderer to be, asked before this
// process started its video (not run: ask here, which keeps the driver loaded for good).
SDL_Renderer* OpenWindowRenderer(SDL_Window* window, const SdlRenderDevice::Options& options,
                                 const RendererProbe& probe) {
  using R = SdlRenderDevice::Options::Renderer;
  const Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  const R choice = driver && *driver ? R::Accelerated : ChosenRenderer(options.renderer);
  const std::string cpu = probe.ran ? CpuRasteriserIn(probe.name, probe.gl) : "";
  if (choice == R::Auto && probe.ran && (!probe.accelerated || !cpu.empty())) {
    if (!cpu.empty()) {
      Log::Info("the accelerated renderer draws on the CPU (" + cpu +
                "): drawing with the software renderer instead (VELMORRA_RENDERER=accelerated "
                "keeps it)");
    }
  } else if (choice != R::Software) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (const std::string inProcess = r && choice == R::Auto ? CpuRasteriser(r) : "";
        !inProcess.empty()) {
      Log::Info("the accelerated renderer draws on the CPU (" + inProcess +
                "): drawing with the software renderer instead (VELMORRA_RENDERER=accelerated "
                "keeps it)");
      SDL_DestroyRenderer(r);
      r = nullptr;
    } else if (r) {
      return r;
    }
    if (choice != R::Auto) return SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  }
  // The software renderer draws into the window's surface. SDL would back that surface with
  // a texture of an accelerated renderer, which on a CPU rasteriser costs more than the whole
  // frame (under Xvfb 5 ms a frame against 0.4 ms for the system's own shared-memory picture).
  // An environment variable of the same name still decides.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
  return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::string SdlRenderDevice::GlString(unsigned int name) {
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get || !SDL_GL_GetCurrentContext()) return "";
  const unsigned char* s = get(name);
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

SdlRenderDevice::SdlRenderDevice(const Options& options) : headless_(options.headless) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // pixel art stays crisp when scaled
  if (headless_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
      throw std::runtime_error(std::string("cannot make the frame surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    // Only the automatic choice needs to know; SDL_RENDER_DRIVER decides on its own.
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    const RendererProbe probe =
        ChosenRenderer(options.renderer) == Options::Renderer::Auto && !(driver && *driver)
            ? ProbeAcceleratedRenderer()
            : RendererProbe{};
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
      throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_ = OpenWindowRenderer(window_, options, probe);
  }
  if (!renderer_)
    throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string(info.name) == "software";
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  IMG_Init(IMG_INIT_PNG);
  text_ = std::make_unique<TextCache>(renderer_, options.font);
  CheckFrameFormat();
  Input::Instance().SetViewSize(Width(), Height());
  Log::Info("renderer " + RendererName() + (vsync_ ? " with vsync" : "") + ", " +
            std::to_string(Width()) + "x" + std::to_string(Height()));
}

void SdlRenderDevice::CheckFrameFormat() {
  if (!software_) return;
  SDL_Surface* frame = headless_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!frame) return;
  // Each check runs once per format and takes a while: now, while the game loads, rather
  // than in the first frames that draw.
  const uint32_t format = frame->format->format;
  blend::MatchesSdl(format);
  blend::ScaledMatchesSdl(format);
  veil::FrameMatchesSdl(format);
}

SdlRenderDevice::~SdlRenderDevice() {
  text_.reset();
  DropTextures();
  for (auto& [name, t] : targets_) SDL_DestroyTexture(t);
  for (auto& [k, t] : lightTextures_) SDL_DestroyTexture(t);
  if (lightMap_) SDL_DestroyTexture(lightMap_);
  if (veil_) SDL_DestroyTexture(veil_);
  gradients_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderDevice::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

std::string SdlRenderDevice::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

bool SdlRenderDevice::HasFont() const {
  return text_ && text_->HasFont();
}

std::shared_ptr<const FontFile> SdlRenderDevice::FontBytes() const {
  return text_ ? text_->Bytes() : nullptr;
}

int SdlRenderDevice::FontFace() const {
  return text_ ? text_->FaceIndex() : 0;
}

SDL_Texture* SdlRenderDevice::NewPicture(const Image& img, bool silhouette, bool mirrored,
                                         int scale) {
  std::vector<Rgba> pixels;
  SDL_Texture* t = MakeTexture(renderer_, img, silhouette, mirrored, scale,
                               software_ ? &pixels : nullptr);
  if (t && !pixels.empty()) {
    kept_[t] = std::make_shared<const SpanPicture>(pixels.data(), img.width * std::max(1, scale),
                                             img.height * std::max(1, scale));
  }
  return t;
}

void SdlRenderDevice::DropTextures() {
  kept_.clear();
  for (auto& [path, t] : textures_) {
    if (path.starts_with("@rt/")) continue;  // owned by targets_
    for (SDL_Texture* x : {t.texture, t.silhouette, t.mirrored, t.mirroredSilhouette}) {
      if (x) SDL_DestroyTexture(x);
    }
    for (auto& [k, x] : t.scaled) SDL_DestroyTexture(x);
  }
  textures_.clear();
}

const SdlRenderDevice::Texture& SdlRenderDevice::TextureFor(const std::string& path) {
  Resources& res = Resources::Instance();
  if (res.Generation() != artGeneration_) {
    DropTextures();
    artGeneration_ = res.Generation();
  }
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  Texture t;
  if (path.starts_with("@rt/")) {
    auto it = targets_.find(std::string_view(path).substr(4));
    if (it != targets_.end()) {
      t.texture = it->second;
      SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
      t.pivotX = t.w * 0.5f, t.pivotY = t.h * 0.5f;
    }
    return t.texture ? textures_.emplace(path, t).first->second : textures_[""];
  }
  const Image& img = res.Picture(path);
  t.texture = NewPicture(img, false, false, 1);
  t.w = img.width, t.h = img.height;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  t.opaque = t.texture && SDL_GetTextureBlendMode(t.texture, &mode) == 0 &&
             mode == SDL_BLENDMODE_NONE;
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if ((img.At(x, y) & 255u) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 >= 0) t.boxX = x0, t.boxY = y0, t.boxW = x1 - x0 + 1, t.boxH = y1 - y0 + 1;
  t.pivotX = img.pivotX, t.pivotY = img.pivotY;
  return textures_.emplace(path, t).first->second;
}

SDL_Texture* SdlRenderDevice::Variant(const std::string& path, bool silhouette, bool mirrored,
                                      int scale) {
  auto it = textures_.find(path);
  if (it == textures_.end() || path.starts_with("@rt/")) return nullptr;
  Texture& t = it->second;
  SDL_Texture** slot = nullptr;
  if (scale > 1) {
    slot = &t.scaled[scale * 4 + (silhouette ? 2 : 0) + (mirrored ? 1 : 0)];
  } else {
    slot = silhouette ? (mirrored ? &t.mirroredSilhouette : &t.silhouette)
                      : (mirrored ? &t.mirrored : &t.texture);
  }
  if (!*slot) {
    *slot = NewPicture(Resources::Instance().Picture(path), silhouette, mirrored, scale);
  }
  return *slot;
}

SDL_Surface* SdlRenderDevice::FrameSurface(bool (*matches)(uint32_t format)) {
  if (!software_ || !direct_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  // What was queued lands first, on the surface the renderer holds (after a resize it takes
  // the window's new one).
  SDL_RenderFlush(renderer_);
  SDL_Surface* frame = headless_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!frame || SDL_MUSTLOCK(frame) || !matches(frame->format->format)) return nullptr;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (view.x != 0 || view.y != 0 || view.w != frame->w || view.h != frame->h || sx != 1 ||
      sy != 1) {
    return nullptr;
  }
  return frame;
}

bool SdlRenderDevice::CopyToFrame(std::shared_ptr<const SpanPicture> picture, int x, int y,
                                  uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!picture) return false;
  SDL_Rect area;
  SDL_Surface* frame = FrameArea(blend::MatchesSdl, area);
  if (!frame) return false;
  const SDL_Rect whole{0, 0, picture->Width(), picture->Height()};
  DrawSpans(std::move(picture), whole, x, y, *frame, area, blend::Tint{r, g, b, a}, true);
  return true;
}

struct SdlRenderDevice::Gathered {
  std::shared_ptr<const SpanPicture> picture;
  SpanPicture::Box from;
  int x, y;
  SpanPicture::Box area;
  blend::Tint tint;
  bool blended;
};

void SdlRenderDevice::DrawSpans(std::shared_ptr<const SpanPicture> picture, const SDL_Rect& from,
                                int x, int y, const SDL_Surface& frame, const SDL_Rect& area,
                                blend::Tint tint, bool blended) {
  if (gathering_) {
    if (!gathered_.empty() && gatheredFrame_ != &frame) DrawGathered();
    gatheredFrame_ = const_cast<SDL_Surface*>(&frame);
    gathered_.push_back({std::move(picture), {from.x, from.y, from.w, from.h}, x, y,
                         {area.x, area.y, area.w, area.h}, tint, blended});
    return;
  }
  picture->Draw(static_cast<uint32_t*>(frame.pixels), frame.pitch / 4,
                {from.x, from.y, from.w, from.h}, x, y, {area.x, area.y, area.w, area.h}, tint,
                blended);
}

WorkerPool& SdlRenderDevice::Workers() {
  if (!workers_) workers_ = std::make_unique<WorkerPool>(WorkerPool::DefaultWorkers());
  return *workers_;
}

void SdlRenderDevice::GatherCopies(bool on) {
  if (!on) DrawGathered();
  gathering_ = on;
}

void SdlRenderDevice::DrawGathered() {
  if (gathered_.empty()) return;
  SDL_Surface& frame = *gatheredFrame_;
  auto* pixels = static_cast<uint32_t*>(frame.pixels);
  const int pitch = frame.pitch / 4;
  // Each band of rows takes every copy in order, clipped to the band: the same pixels as one
  // copy after the other over the whole frame, whichever thread draws a band. Bands are
  // narrower than a share, so threads that finish early take more.
  WorkerPool& pool = Workers();
  const int bands = pool.Slots() > 1 ? std::min(frame.h, pool.Slots() * 6) : 1;
  pool.Run(bands, [&](int band, int) {
    const int y0 = frame.h * band / bands, y1 = frame.h * (band + 1) / bands;
    for (const Gathered& g : gathered_) {
      const int top = std::max(g.area.y, y0), bottom = std::min(g.area.y + g.area.h, y1);
      if (top >= bottom) continue;
      g.picture->Draw(pixels, pitch, g.from, g.x, g.y, {g.area.x, top, g.area.w, bottom - top},
                      g.tint, g.blended);
    }
  });
  gathered_.clear();
}

namespace {

// An opaque copy onto the frame is a plain copy of the rows when the frame keeps the
// picture's channels where the picture has them.
bool PlainCopyFits(uint32_t format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

SDL_Surface* SdlRenderDevice::FrameArea(bool (*matches)(uint32_t format), SDL_Rect& area) {
  SDL_Surface* frame = FrameSurface(matches);
  if (!frame) return nullptr;
  area = {0, 0, frame->w, frame->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area)) area = {0, 0, 0, 0};
  }
  return frame;
}

bool SdlRenderDevice::BlitToFrame(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to) {
  auto it = kept_.find(texture);
  if (it == kept_.end()) return false;
  const SpanPicture& picture = *it->second;
  const SDL_Rect part = from ? *from : SDL_Rect{0, 0, picture.Width(), picture.Height()};
  if (part.x < 0 || part.y < 0 || part.x + part.w > picture.Width() ||
      part.y + part.h > picture.Height() || part.w != to.w || part.h != to.h) {
    return false;  // not one to one: the renderer scales
  }
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  blend::Tint tint;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
  SDL_GetTextureAlphaMod(texture, &tint.a);
  const bool blended = mode == SDL_BLENDMODE_BLEND;
  if (!blended && !(mode == SDL_BLENDMODE_NONE && tint.None())) return false;
  SDL_Rect area;
  SDL_Surface* frame = FrameArea(blended ? blend::MatchesSdl : PlainCopyFits, area);
  if (!frame) return false;
  DrawSpans(it->second, part, to.x, to.y, *frame, area, tint, blended);
  return true;
}

SDL_Texture* SdlRenderDevice::RenderTarget(const std::string& name, int w, int h, bool* made) {
  auto it = targets_.find(name);
  if (it != targets_.end()) {
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th);
    if (tw == w && th == h) return it->second;
    textures_.erase("@rt/" + name);
    SDL_DestroyTexture(it->second);
    targets_.erase(it);
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  targets_[name] = t;
  if (made) *made = true;
  return t;
}

void SdlRenderDevice::Render(Runtime& runtime) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  frameStart_ = start;
  DrawFrame(runtime);
  const Clock::time_point drawn = Clock::now();
  SDL_RenderPresent(renderer_);
  drawMs_ = std::chrono::duration<float, std::milli>(drawn - start).count();
  presentMs_ = std::chrono::duration<float, std::milli>(Clock::now() - drawn).count();
}

double SdlRenderDevice::RefreshRate() const {
  constexpr double kUnknown = 60.0;
  if (!window_) return kUnknown;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode mode;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
    return kUnknown;
  return mode.refresh_rate;
}

void SdlRenderDevice::DrawFrame(Runtime& runtime) {
  stats_ = Stats{};
  const int w = Width(), h = Height();
  Input::Instance().SetViewSize(w, h);
  Platform::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  std::vector<Camera2D*> cameras = runtime.FindComponents<Camera2D>();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera2D* a, const Camera2D* b) { return a->Depth() < b->Depth(); });
  // A new window size may have cost the pictures in targets (some drivers drop them).
  const bool resized = w != framedW_ || h != framedH_;
  framedW_ = w, framedH_ = h;
  const double now = runtime.UnscaledTime();
  const Camera2D* main = nullptr;
  for (Camera2D* c : cameras) {
    if (!c->Enabled()) continue;
    if (c->TargetTexture().empty()) {
      main = c;
      continue;
    }
    const int tw = c->TargetWidth(), th = c->TargetHeight();
    bool made = false;
    SDL_Texture* target = RenderTarget(c->TargetTexture(), tw, th, &made);
    if (!target || !(made || resized || c->RefreshDue(now, tw, th))) continue;
    SDL_SetRenderTarget(renderer_, target);
    DrawCamera(runtime, *c, tw, th);
    c->Refreshed(now, tw, th);
    ++stats_.targets;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (main) {
    DrawCamera(runtime, *main, w, h);
  } else {
    SDL_SetRenderDrawColor(renderer_, 24, 20, 34, 255);
    SDL_RenderClear(renderer_);
  }
  DrawOverlay(runtime, w, h);
  for (auto& [id, draw] : overlays_) draw(renderer_, w, h);
}

void SdlRenderDevice::SetFullscreen(bool on) {
  if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlRenderDevice::AddOverlay(std::function<void(SDL_Renderer*, int, int)> draw) {
  overlays_.emplace_back(nextOverlay_, std::move(draw));
  return nextOverlay_++;
}

void SdlRenderDevice::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

bool SdlRenderDevice::SaveScreenshot(Runtime& runtime, const std::filesystem::path& file) {
  DrawFrame(runtime);
  const int w = Width(), h = Height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                      s->pitch) == 0;
  if (ok) {
    // The frame is opaque; drop whatever alpha the blending left so viewers show it as seen.
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  }
  if (!ok) Log::Error("cannot write the screenshot " + file.string() + ": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  SDL_RenderPresent(renderer_);
  return ok;
}

uint32_t SdlRenderDevice::ReadPixel(int x, int y) {
  uint32_t argb = 0;
  SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return 0;
  return (argb << 8) | (argb >> 24);
}

std::vector<uint32_t> SdlRenderDevice::ReadFrame() {
  const int w = Width(), h = Height();
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0)
    px.clear();
  return px;
}

void SdlRenderDevice::DrawOverlay(Runtime& runtime, int w, int h) {
  std::vector<ScreenImage*> images = runtime.FindComponents<ScreenImage>();
  std::stable_sort(images.begin(), images.end(),
                   [](auto* a, auto* b) { return a->order < b->order; });
  for (const ScreenImage* img : images) {
    if (!img->visible || !img->Enabled() || img->path.empty()) continue;
    const Texture& t = TextureFor(img->path);
    if (!t.texture) continue;
    const SDL_FRect dst{img->anchor.x * w + img->offset.x - img->pivot.x * img->size.x,
                        img->anchor.y * h + img->offset.y - img->pivot.y * img->size.y, img->size.x,
                        img->size.y};
    SDL_SetTextureColorMod(t.texture, static_cast<Uint8>(img->color.r * 255),
                           static_cast<Uint8>(img->color.g * 255),
                           static_cast<Uint8>(img->color.b * 255));
    SDL_SetTextureAlphaMod(t.texture,
                           static_cast<Uint8>(std::clamp(img->color.a, 0.0f, 1.0f) * 255));
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
  }
  DrawUi(runtime, w, h);
  const Input::Stick& stick = Input::Instance().JoystickState();
  if (drawJoystick_ && stick.active) {
    const float r = Input::Instance().StickRadius();
    const Texture& base = TextureFor("UI/Joystick_Base");
    const Texture& knob = TextureFor("UI/Joystick_Knob");
    const SDL_FRect b{stick.origin.x - r * 1.25f, stick.origin.y - r * 1.25f, r * 2.5f, r * 2.5f};
    const SDL_FRect k{stick.knob.x - r * 0.55f, stick.knob.y - r * 0.55f, r * 1.1f, r * 1.1f};
    SDL_SetTextureColorMod(base.texture, 255, 255, 255), SDL_SetTextureAlphaMod(base.texture, 255);
    SDL_SetTextureColorMod(knob.texture, 255, 255, 255), SDL_SetTextureAlphaMod(knob.texture, 255);
    SDL_RenderCopyF(renderer_, base.texture, nullptr, &b);
    SDL_RenderCopyF(renderer_, knob.texture, nullptr, &k);
  }
}

}  // namespace engine
