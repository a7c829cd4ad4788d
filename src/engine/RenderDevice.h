#pragma once

namespace engine {

class Runtime;

/// Draws the frame; the render module installs a real one, headless runs keep the null one.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  /// Called once per frame after the deferred destroys.
  virtual void Render(Runtime& runtime) = 0;
};

/// Draws nothing.
class NullRenderDevice : public RenderDevice {
 public:
  void Render(Runtime&) override {}
};

}  // namespace engine
