/*
 * Puts frame times, device details and the error console on screen. Install creates one object
 * with both components and attaches the overlay to the render device. From then on Update feeds
 * the frame counter, while the drawer registered in Attach draws the panel if shown is set and
 * calls the console in either case.
 */
#include "core/debug/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>

#include "core/debug/ErrorLogOnGUIMyTools.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/debug/DeviceInfo.h"
#include "engine/debug/ImGuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderDevice.h"

// Defined here, where ImGuiOverlay is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
DebugOverlay::DebugOverlay() = default;
DebugOverlay::~DebugOverlay() = default;

DebugOverlay* DebugOverlay::Install(engine::Runtime& runtime, engine::SdlRenderDevice& device,
                                    bool shown) {
  engine::Object& o = runtime.StartScene().CreateObject("DebugOverlay");
  ErrorLogOnGUIMyTools* log = o.AddComponent<ErrorLogOnGUIMyTools>();
  DebugOverlay* overlay = o.AddComponent<DebugOverlay>();
  overlay->console = engine::Ref<ErrorLogOnGUIMyTools>(log);
  overlay->shown = shown;
  overlay->Attach(device);
  return overlay;
}

// Keeps a plain pointer to the device, so the device must outlive the panel's drawing. The device
// texts are filled in first because their characters are passed on as the glyphs for the ImGui
// layer.
void DebugOverlay::Attach(engine::SdlRenderDevice& drawing) {
  device = &drawing;
  deviceInfo.Fill(engine::QueryDeviceInfo(drawing.Renderer()));
  std::string glyphs;
  for (const std::string& line : deviceInfo.Texts()) glyphs += line;
  imgui = std::make_unique<engine::ImGuiOverlay>(drawing, engine::Input::Instance(), glyphs);
  imgui->OnToggle([this] { Toggle(); });
  imgui->AddDrawer([this] {
    if (shown) DrawPanel();
    if (ErrorLogOnGUIMyTools* c = console.Get()) c->OnGUI();
  });
}

void DebugOverlay::Update(float) {
  // Takes the unscaled time instead of the parameter, so that time scaling does not distort the
  // readings.
  fps.Update(GetRuntime().UnscaledDeltaTime());
}

void DebugOverlay::OnDestroy() {
  imgui.reset();  // while the device it draws on is still there
}

void DebugOverlay::DrawPanel() {
  const ImGuiIO& io = ImGui::GetIO();
  // The pivot (1, 0) places the window's top right corner: on a display 1280 wide it sits at x
  // 1264. The position is set only when the window appears, so it can be dragged afterwards.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 16, 16), ImGuiCond_Appearing, ImVec2(1, 0));
  ImGui::SetNextWindowSize(ImVec2(520, 0), ImGuiCond_Appearing);
  if (ImGui::Begin("Diagnostics (F12)")) {
    ImGui::Text("%.2f ms a frame, %.0f fps", fps.LastSample(), fps.Fps());
    if (device && device->Frames().Count() > 0) {
      const engine::FrameSample& last = device->Frames().Last();
      ImGui::Text("worst of the last 10 s: %.1f ms; update %.2f, draw %.2f, present %.2f ms",
                  device->Frames().WorstMs(), last.updateMs, last.drawMs, last.presentMs);
    }
    // The scale reaches at least 34 ms and leaves a tenth of headroom: a slowest frame of 50 ms
    // gives 55, one of 20 ms stays at 34.
    const float top = std::max(34.0f, fps.Slowest() * 1.1f);
    ImGui::PlotLines("##frames", fps.History().data(), static_cast<int>(FPS::kHistory),
                     static_cast<int>(fps.HistoryOffset()), "frame time (ms)", 0.0f, top,
                     ImVec2(ImGui::GetContentRegionAvail().x, 80));
    if (ImGui::Button("Console")) {
      if (ErrorLogOnGUIMyTools* c = console.Get()) c->Open();
    }
    if (saveRecording) {
      ImGui::SameLine();
      // The button reports true for a single frame, so the returned line is stored to stay visible
      // in later ones.
      if (ImGui::Button("save recording")) recordingLine = saveRecording();
      if (!recordingLine.empty()) ImGui::TextWrapped("%s", recordingLine.c_str());
    }
    if (ImGui::CollapsingHeader("Device", ImGuiTreeNodeFlags_DefaultOpen)) {
      for (const std::string& line : deviceInfo.Texts()) {
        if (!line.empty()) ImGui::TextWrapped("%s", line.c_str());
      }
    }
  }
  ImGui::End();
}
