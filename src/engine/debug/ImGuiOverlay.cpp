#include "engine/debug/ImGuiOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/FontFile.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace engine {
namespace {

struct FontChoice {
  std::string path;
  int index;
};

// A font named by the caller is returned without looking for it on disk; LoadFont deals with one
// that cannot be read. An empty path in the result means that none of the known fonts exists.
FontChoice FindFont(std::string font, int index) {
  if (!font.empty()) return {std::move(font), index < 0 ? 0 : index};
  // Simplified Chinese faces: the device information labels are written in it.
  const FontChoice known[] = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
                              {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}};
  for (const FontChoice& f : known) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(f.path, ec)) return f;
  }
  return {{}, 0};
}

std::vector<ImWchar> GlyphRanges(const std::string& glyphs) {
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesChineseSimplifiedCommon());
  builder.AddText(glyphs.c_str());
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  // The copied list keeps the closing zero that BuildRanges adds, which ImGui needs to find its
  // end.
  return std::vector<ImWchar>(ranges.begin(), ranges.end());
}

void LoadFont(const FontChoice& font, const std::vector<ImWchar>& ranges) {
  ImGuiIO& io = ImGui::GetIO();
  if (font.path.empty()) {
    io.Fonts->AddFontDefault();
    return;
  }
  ImFontConfig config;
  config.FontNo = font.index;
  config.OversampleH = 1;
  if (!io.Fonts->AddFontFromFileTTF(font.path.c_str(), 16.0f, &config, ranges.data())) {
    Log::Warning("debug overlay: cannot read the font " + font.path);
    io.Fonts->AddFontDefault();
  }
}

// The atlas reads the font from the shared bytes and leaves them to their owner.
bool LoadSharedFont(const FontFile& bytes, int face, const std::vector<ImWchar>& ranges) {
  ImFontConfig config;
  config.FontNo = face;
  config.OversampleH = 1;
  config.FontDataOwnedByAtlas = false;
  return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes.Data()),
                                                    static_cast<int>(bytes.Size()), 16.0f,
                                                    &config, ranges.data()) != nullptr;
}

// ImGui numbers the buttons left, right, middle, while SDL puts middle before right. Other buttons
// give -1 and must not be used as an index.
int ImGuiButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

ImGuiOverlay::ImGuiOverlay(SdlRenderDevice& device, Input& input, const std::string& glyphs,
                           std::string font, int fontIndex)
    : device_(device), input_(input) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // windows start where the code puts them, every run
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  glyphRanges_ = GlyphRanges(glyphs);
  fontBytes_ = font.empty() ? device_.FontBytes() : nullptr;
  if (!fontBytes_ || !LoadSharedFont(*fontBytes_, device_.FontFace(), glyphRanges_)) {
    fontBytes_.reset();
    LoadFont(FindFont(std::move(font), fontIndex), glyphRanges_);
  }
  ImGui_ImplSDLRenderer_Init(device_.Renderer());
  overlayHook_ = device_.AddOverlay([this](SDL_Renderer* r, int w, int h) { Draw(r, w, h); });
  eventHook_ = input_.AddEventFilter([this](const SDL_Event& e) { return HandleEvent(e); });
}

// The hooks go first so that no frame or event can reach a context being torn down. The backend
// shuts down through the current context, hence the switch before it.
ImGuiOverlay::~ImGuiOverlay() {
  input_.RemoveEventFilter(eventHook_);
  device_.RemoveOverlay(overlayHook_);
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext(context_);
}

bool ImGuiOverlay::HandleEvent(const SDL_Event& e) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_KEYDOWN:
      // Repeats are ignored, otherwise holding the key would keep flipping the toggle.
      if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat) {
        if (toggle_) toggle_();
        return true;
      }
      return false;
    case SDL_FINGERDOWN:
      fingers_.insert(static_cast<long long>(e.tfinger.fingerId));
      // Fires only when the count lands on three; a fourth finger does nothing, but lifting one of
      // three and touching again fires once more.
      if (fingers_.size() == 3 && toggle_) toggle_();
      return false;
    case SDL_FINGERUP:
      fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      return false;
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = ImGuiButton(e.button.button);
      if (b < 0) return false;
      io.MousePos = ImVec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      io.MouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
      // A press that starts over a debug window belongs to it, and so does its release.
      return wantsPointer_;
    }
    case SDL_MOUSEWHEEL:
      io.MouseWheel += static_cast<float>(e.wheel.y);
      return wantsPointer_;
    default:
      return false;
  }
}

void ImGuiOverlay::Draw(SDL_Renderer*, int w, int h) {
  // With no drawers nothing is laid out, and neither the frame count nor the tick time moves.
  if (drawers_.empty()) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
  const unsigned long long now = SDL_GetTicks64();
  // ImGui needs a positive step after its first frame, so the first draw and two draws within one
  // millisecond count as 1/60 s.
  io.DeltaTime = lastTicks_ && now > lastTicks_ ? static_cast<float>(now - lastTicks_) / 1000.0f
                                                : 1.0f / 60.0f;
  lastTicks_ = now;
  // New windows measure themselves in their first frame and show from the second: lay out
  // the first frame twice, so a single drawn frame (a screenshot) already shows them.
  for (int pass = frames_ == 0 ? 0 : 1; pass < 2; ++pass) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    // Drawers run twice in the first frame, so their side effects happen twice there.
    for (const auto& draw : drawers_) draw();
    ImGui::Render();
  }
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  wantsPointer_ = io.WantCaptureMouse;
  ++frames_;
}

}  // namespace engine
