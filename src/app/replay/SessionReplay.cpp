#include "app/replay/SessionReplay.h"

#include <SDL_events.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <thread>

#include "app/replay/SessionFiles.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/recording/InputRecorder.h"
#include "engine/recording/InputReplayer.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/ui/UiSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

EM_JS(void, velmorra_download_file, (const char* path, const char* name), {
  const data = FS.readFile(UTF8ToString(path));
  const url = URL.createObjectURL(new Blob([data], {type: 'text/plain'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
});
#endif

namespace sessionreplay {

engine::InputRecording StartRecording(const Start& start) {
  engine::InputRecording r;
  r.version = start.version;
  r.contentDigest = sessionfiles::ContentDigest(start.content, start.settings);
  r.seed = start.seed;
  r.mode = start.mode;
  r.seconds = start.seconds;
  r.files = sessionfiles::StartFiles(start.data, start.prefs);
  return r;
}

std::unique_ptr<engine::InputRecorder> Attach(engine::Runtime& runtime,
                                              engine::InputRecording start,
                                              const std::filesystem::path* file,
                                              std::string& error) {
  const engine::Vec2 view = engine::Platform::ScreenSize();
  start.viewW = static_cast<int>(view.x), start.viewH = static_cast<int>(view.y);
  auto recorder =
      std::make_unique<engine::InputRecorder>(runtime, engine::Input::Instance(), std::move(start));
  if (file && !recorder->WriteTo(*file)) {
    error = "the recording cannot be written to " + file->string();
    return nullptr;
  }
  return recorder;
}

void Finish(engine::InputRecorder& recorder) {
  recorder.Finish(sessionfiles::SaveDigest());
}

std::string SaveFromConsole(const engine::InputRecorder& recorder,
                            const std::filesystem::path& dataDir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "session-%Y%m%d-%H%M%S.vrec", &local);
  const std::filesystem::path file = dataDir / "recordings" / name;
  std::string error;
  if (!recorder.SaveTo(file, sessionfiles::SaveDigest(), error)) {
    engine::Log::Error("save recording: " + error);
    return error;
  }
  engine::Log::Info("recording of " + std::to_string(recorder.FrameCount()) +
                    " frames saved to " + file.string());
#ifdef __EMSCRIPTEN__
  // The browser's files are the page's own: hand the recording over as a download.
  velmorra_download_file(file.c_str(), name);
#endif
  return "saved to " + file.string();
}

std::string FontName() {
  return engine::TextCache::FindFont().filename().string();
}

std::string RefusalReason(const engine::InputRecording& recording, const std::string& version,
                          const std::string& contentDigest, const std::string& font) {
  if (recording.version != version) {
    return "the recording was made by version " + recording.version + " of the game, this is " +
           version;
  }
  if (recording.contentDigest != contentDigest) {
    return "the recording was made on other content (tables, maps or settings differ from "
           "this game's)";
  }
  // Panels wrap their texts by the font's widths, so a click may meet another row.
  if (recording.picture && !recording.font.empty() && recording.font != font) {
    return "the recording measured text with the font " + recording.font + ", this machine has " +
           font;
  }
  if (recording.droppedFrames > 0) {
    return "the recording starts " + std::to_string(recording.droppedFrames) +
           " frames into its session, so there is nothing to start it from";
  }
  return {};
}

int PlayFrames(engine::Runtime& runtime, const engine::InputRecording& recording, bool realSpeed,
               const std::function<int()>& exitCode) {
  engine::InputReplayer replayer(engine::Input::Instance(), recording, [&runtime](int w, int h) {
    engine::ui::UiSystem::Of(runtime).Layout(static_cast<float>(w), static_cast<float>(h));
  });
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  double due = 0.0;
  for (size_t i = 0; i < recording.frames.size() && exitCode() == 0; ++i) {
    if (realSpeed && SDL_QuitRequested()) return exitCode();
    replayer.BeginFrame(i);
    runtime.Frame(recording.frames[i].dt);
    if (realSpeed) {
      due += recording.frames[i].dt;
      std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(due)));
    }
  }
  if (recording.endDigest && !recording.stillRunning && recording.mode == "play") {
    if (GameManager* game = GameManager::Instance()) game->SaveOnQuit();
  }
  return exitCode();
}

int Verdict(const engine::InputRecording& recording, const std::string& digest,
            std::ostream& out, std::ostream& err) {
  out << "replayed " << recording.frames.size() << " frames; save digest " << digest << '\n';
  if (!recording.endDigest) {
    out << "the recording has no end (its session was stopped): nothing to compare\n";
    return 0;
  }
  if (*recording.endDigest == digest) {
    out << "the same as the recorded session's\n";
    return 0;
  }
  err << "velmorra --replay: the replay ended with save digest " << digest
      << ", the recorded session with " << *recording.endDigest
      << ": the game no longer plays this session the same way\n";
  return 1;
}

}  // namespace sessionreplay
