/*
 * Finds out which accelerated renderer SDL would make without loading its driver into this
 * process. A forked child makes the renderer and writes two lines to a pipe; the parent reads them
 * until end of file or a deadline, then reaps the child. CpuRasteriserIn judges such a pair of
 * strings.
 */
#include "engine/render/sdl/RendererProbe.h"

#include <SDL.h>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define VELMORRA_PROBE_IN_CHILD 1
#endif

#include <chrono>

#include "engine/render/sdl/SdlRenderDevice.h"

namespace engine {

// Matching is case-sensitive and finds the word anywhere; the whole gl string is returned, not the
// word.
std::string CpuRasteriserIn(const std::string& rendererName, const std::string& gl) {
  if (!rendererName.starts_with("opengl")) return "";
  for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
    if (gl.find(cpu) != std::string::npos) return gl;
  }
  return "";
}

#ifdef VELMORRA_PROBE_IN_CHILD
namespace {

constexpr int kWaitMs = 5000;

// In the child: make the renderer, write "name\ngl\n", and leave without running anything
// of the parent's at exit.
[[noreturn]] void AnswerInChild(int out) {
  // Two empty lines mean "asked, but none": the parent then sets ran and leaves accelerated false.
  std::string answer = "\n\n";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0) {
      answer = std::string(info.name) + "\n" + SdlRenderDevice::GlString(0x1F01) + "\n";
    }
  }
  // A write may take only part of the text, so the rest is sent in further rounds.
  for (size_t done = 0; done < answer.size();) {
    const ssize_t n = ::write(out, answer.data() + done, answer.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::_exit(0);
}

std::string ReadAnswer(int in) {
  std::string answer;
  // One deadline covers all reads; running past it discards whatever had arrived.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  char buffer[256];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd p{in, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n <= 0) return answer;
    answer.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

RendererProbe ProbeAcceleratedRenderer() {
  RendererProbe probe;
  if (SDL_WasInit(SDL_INIT_VIDEO)) return probe;  // the child would share the parent's display
  int fds[2];
  if (::pipe(fds) != 0) return probe;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    AnswerInChild(fds[1]);
  }
  ::close(fds[1]);
  if (child < 0) {
    ::close(fds[0]);
    return probe;
  }
  // Ends early only because the parent closed its own write end above; otherwise end of file would
  // never come.
  const std::string answer = ReadAnswer(fds[0]);
  ::close(fds[0]);
  int status = 0;
  // Zero means the child still runs: it is killed, then waited for, so no zombie stays.
  if (::waitpid(child, &status, WNOHANG) == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  const size_t first = answer.find('\n');
  // For "opengl\nllvmpipe\n" the breaks are at 6 and 15, giving a name of 6 characters and a gl of
  // 8.
  const size_t second = first == std::string::npos ? first : answer.find('\n', first + 1);
  if (second == std::string::npos) return probe;  // no answer in time
  probe.ran = true;
  probe.name = answer.substr(0, first);
  probe.gl = answer.substr(first + 1, second - first - 1);
  probe.accelerated = !probe.name.empty();
  return probe;
}
#else
RendererProbe ProbeAcceleratedRenderer() {
  return {};
}
#endif

}  // namespace engine
