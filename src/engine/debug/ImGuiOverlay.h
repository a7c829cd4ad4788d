#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Renderer;
struct ImGuiContext;

namespace engine {

class FontFile;
class Input;
class SdlRenderDevice;

/// Dear ImGui drawn on the SDL renderer device, over everything else, for developer windows.
/// It reads the pointer and wheel from the device's events itself (so it works headless
/// too, where there is no window), takes the presses that land on one of its windows away
/// from the game, and reports the developer toggle: F12, or a third finger touching while
/// two are down. Windows are added as drawer functions called every drawn frame.
class ImGuiOverlay {
 public:
  /// The font holds the common Chinese characters plus every character of `glyphs` (the
  /// texts the windows will show). `font`: a TrueType collection or font with CJK glyphs
  /// (empty: the device's own font, read once for both, else the first usual one found);
  /// `fontIndex` picks the face of a collection.
  ImGuiOverlay(SdlRenderDevice& device, Input& input, const std::string& glyphs = {},
               std::string font = {}, int fontIndex = -1);
  ~ImGuiOverlay();
  ImGuiOverlay(const ImGuiOverlay&) = delete;
  ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

  void AddDrawer(std::function<void()> draw) { drawers_.push_back(std::move(draw)); }
  void OnToggle(std::function<void()> toggle) { toggle_ = std::move(toggle); }
  /// Whether the last drawn frame had the pointer over one of its windows.
  bool WantsPointer() const { return wantsPointer_; }
  /// Frames drawn so far.
  int FramesDrawn() const { return frames_; }

  /// One event; true when the overlay keeps it from the game.
  bool HandleEvent(const SDL_Event& e);

 private:
  void Draw(SDL_Renderer* renderer, int w, int h);

  SdlRenderDevice& device_;
  Input& input_;
  ImGuiContext* context_ = nullptr;
  std::vector<std::function<void()>> drawers_;
  std::function<void()> toggle_;
  std::set<long long> fingers_;
  std::vector<unsigned short> glyphRanges_;  // read by the font atlas until it is built
  std::shared_ptr<const FontFile> fontBytes_;  // the device's font, read by the atlas too
  int overlayHook_ = 0;
  int eventHook_ = 0;
  bool wantsPointer_ = false;
  int frames_ = 0;
  unsigned long long lastTicks_ = 0;
};

}  // namespace engine
