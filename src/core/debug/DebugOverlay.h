#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/debug/FPS.h"
#include "core/debug/GetDeviceInfo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class ErrorLogOnGUIMyTools;
namespace engine {
class ImGuiOverlay;
class Runtime;
class SdlRenderDevice;
}  // namespace engine

/// The developer overlay on Dear ImGui: the frame time with a small graph, the worst frame of
/// the last 10 seconds and the device
/// information, toggled by F12 or a three-finger tap in any build, and the error console,
/// which opens itself on an error line whether the overlay is shown or not.
class DebugOverlay : public engine::Behaviour {
 public:
  /// Adds the overlay and the console to the start scene, drawn by `device`.
  static DebugOverlay* Install(engine::Runtime& runtime, engine::SdlRenderDevice& device,
                               bool shown);

  DebugOverlay();
  ~DebugOverlay() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void Toggle() { shown = !shown; }
  void SetShown(bool on) { shown = on; }
  bool IsShown() const { return shown; }
  ErrorLogOnGUIMyTools* Console() const { return console.Get(); }
  const FPS& FrameTimes() const { return fps; }
  const GetDeviceInfo& Device() const { return deviceInfo; }
  engine::ImGuiOverlay* Gui() const { return imgui.get(); }

  /// "save recording": writes the session's input so far and returns the line to show
  /// (installed by a run that keeps its input).
  std::function<std::string()> saveRecording;

 private:
  void Attach(engine::SdlRenderDevice& device);
  void DrawPanel();

  std::unique_ptr<engine::ImGuiOverlay> imgui;
  engine::SdlRenderDevice* device = nullptr;  // its frame times: the worst of the last seconds
  engine::Ref<ErrorLogOnGUIMyTools> console;
  FPS fps;
  GetDeviceInfo deviceInfo;
  bool shown = false;
  std::string recordingLine;  // what the last "save recording" did
};
