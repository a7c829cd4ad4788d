#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <chrono>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/RenderDevice.h"
#include "engine/WorkerPool.h"
#include "engine/Vec2.h"
#include "engine/render/sdl/FrameTimes.h"
#include "engine/render/sdl/FrameVeil.h"
#include "engine/render/sdl/PictureBlend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;

namespace engine {

class Camera2D;
class FontFile;
class TileLayerRenderer;
class SpanPicture;
struct Image;
class Light2D;
class TextCache;
namespace ui {
struct DrawCmd;
class Text;
class TextMetrics;
}  // namespace ui

/// The render device on SDL_Renderer. Windowed: a resizable window, vsync when the driver
/// has it, the accelerated renderer when there is one. Headless: the software renderer on a
/// surface in memory (no display needed); render targets and screenshots work the same.
/// Each frame draws every camera: cameras with a target texture first (the minimap; only
/// when its refresh is due, a new picture or a new window size), then the main camera to the window: tiles, sprites sorted by layer (y within the world layer),
/// the darkness mask of the lights, texts, then screen images and the on-screen joystick.
class SdlRenderDevice : public RenderDevice {
 public:
  struct Options {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Velmorra";
    bool vsync = true;
    /// Which renderer draws into a window. Auto takes the accelerated one unless it rasterises
    /// on the CPU (OpenGL on llvmpipe and the like): then SDL's software renderer onto the
    /// window surface is as fast on many cores and much faster on few. The environment
    /// variable VELMORRA_RENDERER ("auto", "accelerated", "software") overrides this, and
    /// SDL_RENDER_DRIVER, when set, is obeyed as it is.
    enum class Renderer { Auto, Accelerated, Software } renderer = Renderer::Auto;
    /// Font file; empty = the first of the usual CJK fonts found on the machine.
    std::filesystem::path font;
  };

  /// Opens the window (or the headless surface). Throws std::runtime_error when SDL cannot.
  explicit SdlRenderDevice(const Options& options);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  void Render(Runtime& runtime) override;
  /// Draws the current frame and writes it as PNG (the window is presented afterwards).
  bool SaveScreenshot(Runtime& runtime, const std::filesystem::path& file);
  /// RGBA of one pixel of the last drawn frame (tests probe with it), 0xRRGGBBAA.
  uint32_t ReadPixel(int x, int y);
  /// Every pixel of the last drawn frame, row by row, 0xAARRGGBB (tests compare pictures).
  std::vector<uint32_t> ReadFrame();

  int Width() const;
  int Height() const;
  bool Headless() const { return headless_; }
  bool VsyncActive() const { return vsync_; }
  /// The refresh rate of the display the window is on, in frames a second (60 when SDL does
  /// not know it, and headless).
  double RefreshRate() const;
  /// How long the last Render took to draw the frame and to present it, in milliseconds.
  float LastDrawMs() const { return drawMs_; }
  float LastPresentMs() const { return presentMs_; }
  /// The frames drawn in real time: the diagnostics' worst frame and the --frame-log.
  FrameTimes& Frames() { return frames_; }
  /// The renderer's name ("software", "opengl", ...).
  std::string RendererName() const;
  /// A string of the current OpenGL context (GL_RENDERER is 0x1F01), empty without one.
  static std::string GlString(unsigned int name);
  SDL_Renderer* Renderer() const { return renderer_; }
  /// True when a font was found (texts draw nothing without one).
  bool HasFont() const;
  /// The bytes of the texts' font and its face, for other text drawers to share (null
  /// without a font).
  std::shared_ptr<const FontFile> FontBytes() const;
  int FontFace() const;
  /// Draws over the finished frame (before it is shown or read for a screenshot), in the
  /// order added: developer overlays. The returned id removes it.
  int AddOverlay(std::function<void(SDL_Renderer*, int w, int h)> draw);
  void RemoveOverlay(int id);
  /// The window full screen (at the desktop's size) or back; nothing headless.
  void SetFullscreen(bool on);
  /// On the software renderer most copies skip the renderer and go straight onto the frame's
  /// pixels, with its own arithmetic; off, the renderer draws everything itself (to compare
  /// the two pictures). Default on.
  void SetDirectDrawing(bool on) { direct_ = on; }
  /// Draws the on-screen joystick of engine::Input while it is held (default on).
  void SetDrawJoystick(bool on) { drawJoystick_ = on; }
  /// Statistics of the last frame.
  struct Stats {
    int sprites = 0;
    int texts = 0;
    int lights = 0;
    int tiles = 0;
    int uiCommands = 0;
    int targets = 0;  // target pictures drawn again (the rest kept what they showed)
  };
  const Stats& LastStats() const { return stats_; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;  // white with the picture's alpha, for the tint
    SDL_Texture* mirrored = nullptr;    // facing the other way: a plain copy is much cheaper
    SDL_Texture* mirroredSilhouette = nullptr;
    // Copies enlarged by a whole factor: the software renderer blends unscaled copies
    // many times faster than scaled ones. Key: scale * 4 + silhouette * 2 + mirrored.
    std::map<int, SDL_Texture*> scaled;
    int w = 0, h = 0;
    float pivotX = 0, pivotY = 0;
    // The smallest box holding every pixel that is not fully transparent: blending the
    // rest changes nothing, so the software renderer's copies skip it.
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    bool opaque = false;  // every pixel: drawn without blending, hiding what is under it
  };
  struct Item;
  struct TileRange;
  static TileRange VisibleTiles(const TileLayerRenderer& t, Vec2 topLeftOfGrid,
                                const Camera2D& camera, int w, int h);
  /// Marks, for each tile layer among `items`, the cells an opaque tile of a layer drawn
  /// after it covers (tileHidden_).
  void FindHiddenTiles(std::vector<Item>& items, const Camera2D& camera, int w, int h);
  std::vector<std::vector<uint8_t>> tileHidden_;

  /// Draws every camera and the overlays; presenting is the caller's.
  void DrawFrame(Runtime& runtime);
  /// Runs the start-up checks of our blends against SDL's for the frame's format.
  void CheckFrameFormat();
  void DrawCamera(Runtime& runtime, const Camera2D& camera, int w, int h);
  void DrawOverlay(Runtime& runtime, int w, int h);
  /// The retained UI's draw list over everything else (src/engine/ui).
  void DrawUi(Runtime& runtime, int w, int h);
  void DrawUiImage(const ui::DrawCmd& cmd, int h);
  void DrawUiText(const ui::DrawCmd& cmd, int h);
  /// In a frame that left time over, makes the pictures of a few texts of closed panels, at
  /// the size they will have when shown, so that opening one does not make them all at once.
  void WarmHiddenTexts(Runtime& runtime);
  std::vector<Ref<ui::Text>> warmQueue_;
  size_t warmNext_ = 0;
  uint64_t warmLooks_ = 0;
  std::chrono::steady_clock::time_point frameStart_;
  /// Draws `fill` (0..1) of the picture in `dst` as a clockwise sweep from the side at
  /// `startDeg` (degrees counter-clockwise from the right: 90 the top, -90 the bottom), tinted.
  void RadialSweep(SDL_Texture* texture, const SDL_FRect& dst, float fill, float startDeg,
                   const SDL_Color& col);
  struct ScreenLight {
    const Light2D* light = nullptr;
    Vec2 centre;      // pixels
    float inner = 0;  // pixels
    float outer = 0;  // pixels
  };
  void DrawLights(Runtime& runtime, const Camera2D& camera, int w, int h);
  void DrawLightMap(const std::vector<ScreenLight>& lit, const SDL_Rect& box, Color amb, int w,
                    int h);
  void DrawDarknessOverlay(const std::vector<ScreenLight>& lit, const SDL_Rect& box, Color amb,
                           int w, int h);
  /// A darkness veil around one centre: what made it (the key) and the picture.
  struct VeilGradient {
    struct Ring {
      float inner, outer, strength;  // pixels, and the light's weight
      bool operator==(const Ring&) const = default;
    };
    // The key: the rings in drawing order, the centre's place within its pixel, the row
    // that starts a pair of rows, the veil's colour and darkness.
    std::vector<Ring> rings;
    float phaseX = 0, phaseY = 0;
    int rowPhase = 0;
    uint32_t rgb = 0;
    float darkness = 0;
    // The picture: a square of `size` pixels whose centre pixel sits `radius` pixels in.
    SDL_Texture* texture = nullptr;
    int radius = 0;
    int size = 0;
    // Per band of rows, the columns [clearFrom, clearTo) that are clear in every row of it:
    // around a strong light most of the veil is, and copying those pixels changes nothing.
    struct Band {
      int y0, y1, clearFrom, clearTo;
    };
    std::vector<Band> bands;

    VeilGradient() = default;
    VeilGradient(const VeilGradient&) = delete;
    VeilGradient& operator=(const VeilGradient&) = delete;
    ~VeilGradient();
    bool SameKey(const VeilGradient& o) const {
      return rings == o.rings && phaseX == o.phaseX && phaseY == o.phaseY &&
             rowPhase == o.rowPhase && rgb == o.rgb && darkness == o.darkness;
    }
  };
  /// The veil of lights that share one centre, made once per radii, strengths, ambient colour
  /// and pixel phase; nullptr when it is better computed in place this frame.
  const VeilGradient* GradientFor(const std::vector<ScreenLight>& lit, const SDL_Rect& box,
                                  Color amb);
  static void FindClearBands(VeilGradient& g, const std::vector<uint32_t>& px);
  /// Copies the part of the veil the box shows to the screen, its clear runs left out.
  void PlaceGradient(const VeilGradient& g, const SDL_Rect& box, int ox, int oy);
  void FillAround(const SDL_Rect& box, int w, int h);
  /// The frame's own pixels when they can be drawn on directly (the software renderer drawing
  /// to its window or surface unscaled, and `matches` says our blend is its own for the
  /// frame's format), after flushing what is queued; else nullptr.
  SDL_Surface* FrameSurface(bool (*matches)(uint32_t format));
  /// Blends a text picture onto the frame at (x, y) without the renderer, tinted, clipped as
  /// the renderer clips; false when the frame cannot be drawn on directly.
  bool CopyToFrame(std::shared_ptr<const SpanPicture> picture, int x, int y, uint8_t r,
                   uint8_t g, uint8_t b, uint8_t a);
  /// Copies `from` of a picture made here (the whole picture when null) one to one onto the
  /// frame's `to`, with the texture's blend mode and tint, as the renderer's copy would; false
  /// when the renderer has to do it (scaled, another blend mode, no frame to draw on).
  bool BlitToFrame(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to);
  /// Draws the part of a span picture onto the frame (see SpanPicture::Draw), or, while the
  /// world's pictures are gathered, keeps it for DrawGathered.
  void DrawSpans(std::shared_ptr<const SpanPicture> picture, const SDL_Rect& from, int x, int y,
                 const SDL_Surface& frame, const SDL_Rect& area, blend::Tint tint, bool blended);
  /// On: from now on copies onto the frame are gathered, not drawn; off: draws what was
  /// gathered and draws copies at once again.
  void GatherCopies(bool on);
  /// Draws what was gathered, in order, band by band of the frame's rows. Whatever draws
  /// through the renderer while copies are gathered must call it first.
  void DrawGathered();
  /// The threads that share out work on the frame's rows, made when first asked for.
  WorkerPool& Workers();
  /// The frame as FrameSurface gives it, and in `area` the part of it the clip rect leaves.
  SDL_Surface* FrameArea(bool (*matches)(uint32_t format), SDL_Rect& area);
  /// A texture of the picture; on the software renderer its pixels are kept for BlitToFrame.
  SDL_Texture* NewPicture(const Image& img, bool silhouette, bool mirrored, int scale);
  const Texture& TextureFor(const std::string& path);
  void DropTextures();
  /// The picture's tint silhouette and mirrored copies, made when first asked for.
  SDL_Texture* Variant(const std::string& path, bool silhouette, bool mirrored, int scale = 1);
  /// The named target picture of w x h pixels; `made` is set when it was made anew (empty).
  SDL_Texture* RenderTarget(const std::string& name, int w, int h, bool* made = nullptr);
  SDL_Texture* LightTexture(float innerFraction, int radiusPixels);
  SDL_Texture* LightMap(int w, int h);
  void CollectItems(Runtime& runtime, const Camera2D& camera, int w, int h, std::vector<Item>& out);
  void DrawItem(const Item& item, const Camera2D& camera, int w, int h);
  /// Copies only the picture's box of visible pixels from its copy enlarged `scale` times
  /// (the same pixels as the whole copy); false when the copy would not be one to one.
  bool CopyOpaqueBox(SDL_Texture* t, const Texture& tex, const SDL_FRect& dst, int scale,
                     bool mirrored);

  // The UI's pictures copied straight onto the frame (SdlUiDrawing.cpp): their copies scaled
  // once and kept, blended one to one each frame, while a start-up check finds that exactly
  // what the software renderer draws for the frame's format.
  struct UiCopies;
  /// One copy of `src` (nullptr = all) of the UI picture `path` into `dst`, tinted.
  void UiCopy(const std::string& path, const Texture& t, const SDL_Rect* src, const SDL_FRect& dst,
              const SDL_Color& tint);
  /// The same without the renderer; false when it must draw this copy.
  bool UiCopyToFrame(const std::string& path, const Texture& t, const SDL_Rect* src,
                     const SDL_FRect& dst, const SDL_Color& tint);
  std::shared_ptr<UiCopies> uiCopies_;
  uint64_t targetDraws_ = 0;  // frames that drew target pictures: a new count, new pixels
  uint64_t uiCopiesDirect_ = 0;  // copies drawn without the renderer
  friend struct UiCopiesProbe;   // tests count them

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  bool headless_ = false;
  bool vsync_ = false;
  bool software_ = false;
  bool drawJoystick_ = true;
  bool direct_ = true;
  uint64_t artGeneration_ = 0;
  std::map<std::string, Texture, std::less<>> textures_;
  // The pixels of the software renderer's textures made from pictures.
  std::unordered_map<SDL_Texture*, std::shared_ptr<const SpanPicture>> kept_;
  struct Gathered;  // a copy of a span picture waiting for DrawGathered
  bool gathering_ = false;
  std::vector<Gathered> gathered_;
  SDL_Surface* gatheredFrame_ = nullptr;
  std::map<std::string, SDL_Texture*, std::less<>> targets_;
  std::map<std::pair<int, int>, SDL_Texture*> lightTextures_;
  SDL_Texture* lightMap_ = nullptr;
  SDL_Texture* veil_ = nullptr;
  int veilW_ = 0, veilH_ = 0;
  std::vector<std::unique_ptr<VeilGradient>> gradients_;  // the most recent first
  std::unique_ptr<VeilGradient> lastMiss_;  // the key of the last veil computed in place
  std::unique_ptr<WorkerPool> workers_;  // share out the rows of the frame: veil, copies
  veil::LeadCache veilLead_;  // the camera's lights' share of a veil drawn on the frame
  int lightMapW_ = 0, lightMapH_ = 0;
  int framedW_ = 0, framedH_ = 0;  // the size of the last frame drawn
  std::vector<float> lightMapKey_;  // what the light map holds now
  std::unique_ptr<TextCache> text_;
  std::shared_ptr<ui::TextMetrics> uiMetrics_;
  std::vector<std::pair<int, std::function<void(SDL_Renderer*, int, int)>>> overlays_;
  int nextOverlay_ = 1;
  Stats stats_;
  float drawMs_ = 0, presentMs_ = 0;
  FrameTimes frames_;
};

}  // namespace engine
