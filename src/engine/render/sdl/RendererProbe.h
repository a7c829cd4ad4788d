#pragma once

#include <string>

namespace engine {

/// What the display's accelerated renderer is, asked in a short-lived child process: a GL
/// driver, once loaded, stays in the process for good (a CPU rasteriser's code generator
/// alone is tens of megabytes, with a thread per core), so a game that ends up drawing with
/// the software renderer should never load it.
struct RendererProbe {
  bool ran = false;          ///< false: no child could ask (video already started, no fork)
  bool accelerated = false;  ///< the child made an accelerated renderer
  std::string name;          ///< SDL's name of it ("opengl", ...)
  std::string gl;            ///< its GL_RENDERER string, empty without OpenGL
};

/// Asks in a child process, before this process starts SDL's video; waits at most a few
/// seconds for the answer.
RendererProbe ProbeAcceleratedRenderer();

/// The GL renderer string when it names a rasteriser that runs on the CPU (llvmpipe and the
/// like), else "".
std::string CpuRasteriserIn(const std::string& rendererName, const std::string& gl);

}  // namespace engine
