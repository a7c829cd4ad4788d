#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <unistd.h>

#include "app/cli/AppPaths.h"
#include "app/autoplay/AutoPlay.h"
#include "app/balance/BalanceReport.h"
#include "app/cli/CommandLine.h"
#include "app/cli/DataFolderLock.h"
#include "app/audio/GameAudio.h"
#include "app/presentation/Presentation.h"
#include "app/presentation/UiShots.h"
#include "app/replay/SessionFiles.h"
#include "app/replay/SessionReplay.h"
#include "core/ContentCheck.h"
#include "core/debug/DebugOverlay.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/StartScene.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "data/LanguageDataManager.h"
#include "engine/http/Http.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/recording/InputRecorder.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "items/LootReport.h"
#include "hud/SheZhiUI.h"

#ifdef __EMSCRIPTEN__
#include "app/web/WebPlatform.h"
#endif

namespace {

std::atomic<bool> stopRequested{false};

void OnStopSignal(int) {
  stopRequested = true;
}

int ExitCode() {
  GameManager* game = GameManager::Instance();
  return game ? game->FatalExitCode() : 0;
}

/// --sim-seconds: as fast as the machine allows, a second of game time at a time so that a
/// failed start stops the run at once.
int RunSimulated(engine::Runtime& runtime, double seconds) {
  double done = 0.0;
  while (done < seconds && ExitCode() == 0 && !stopRequested) {
    const double chunk = std::min(1.0, seconds - done);
    runtime.Advance(chunk);
    done += chunk;
  }
  return ExitCode();
}

/// Real time until asked to stop (Ctrl+C, SIGTERM, closing the window) or until start-up
/// fails. With a picture, the device paces the frames; without one, a plain 60 Hz sleep.
int RunRealTime(engine::Runtime& runtime, bool drawing) {
  runtime.ResetClock();
#ifdef __EMSCRIPTEN__
  // The browser runs the frames (and paces them); this call does not come back.
  (void)drawing;
  webplatform::RunMainLoop([&runtime] { return presentation::FrameStep(runtime) && ExitCode() == 0; });
#endif
  while (!stopRequested && ExitCode() == 0) {
    if (drawing) {
      if (!presentation::FrameStep(runtime)) break;
    } else {
      runtime.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  return ExitCode();
}

/// The window, or the in-memory picture a headless run needs for its screenshot. A headless run
/// without a screenshot draws nothing at all. Returns whether there is a picture.
bool OpenPresentation(engine::Runtime& runtime, const CommandLine& options, const AppPaths& paths,
                      bool replayPicture) {
  if (options.headless && !options.screenshot && !options.uiShots && !replayPicture &&
      !options.frameLog) {
    return false;
  }
  presentation::Options view;
  view.headless = options.headless;
  view.width = options.windowWidth;
  view.height = options.windowHeight;
  view.artRoot = paths.content / "art";
  if (presentation::Open(runtime, view)) return true;
  engine::Log::Error("nothing can be drawn on this machine");
  return false;
}

#ifdef __EMSCRIPTEN__
constexpr bool kWeb = true;
#else
constexpr bool kWeb = false;
#endif

constexpr const char* kHeadlessHint = "; run with --headless to play without a window";

/// Holds the data folder for the run. A second game on it would overwrite this one's saves.
bool LockDataFolder(DataFolderLock& lock, const CommandLine& options, const AppPaths& paths) {
#ifdef __EMSCRIPTEN__
  // The browser has no locks on files: the page found out whether another tab plays.
  (void)lock, (void)options, (void)paths;
  if (webplatform::OtherTabHasTheGame()) {
    webplatform::ShowError(
        "Velmorra is already open in another tab or window of this browser. Play there, or "
        "close it and reload this page; this one does not save.");
    return false;
  }
  if (const std::string problem = webplatform::StoreProblem(); !problem.empty()) {
    webplatform::ShowError("The saved games in this browser cannot be read: " + problem);
    return false;
  }
  return true;
#endif
  std::string problem;
  switch (lock.Take(paths.data)) {
    case DataFolderLock::Result::Locked:
      return true;
    case DataFolderLock::Result::InUse:
      problem = "the data folder " + paths.data.string() + " is in use by another running game";
      break;
    case DataFolderLock::Result::Failed:
      problem = "the data folder cannot be used: " + lock.Error();
      break;
  }
  if (!options.headless) presentation::ShowErrorBox(problem);
  std::cerr << "velmorra: " << problem << '\n';
  return false;
}

int RunLootReportCommand(const CommandLine& options, const AppPaths& paths) {
  LootReportOptions loot;
  loot.contentDir = paths.content;
  if (options.seed) loot.seed = *options.seed;
  std::string error;
  if (!ParseLootReportOptions(options.lootReportArgs, loot, error)) {
    std::cerr << "velmorra --loot-report: " << error << '\n';
    return 2;
  }
  return RunLootReport(loot, std::cout, std::cerr);
}

/// --check-content: the settings the game would start with, then the content. A setting the
/// game refuses at start-up must not pass the check.
int RunCheckContentCommand(const CommandLine& options, const AppPaths& paths) {
  int code = 0;
  try {
    (void)Settings::Load(paths.settings);
  } catch (const std::runtime_error& e) {
    std::cerr << e.what() << '\n';
    code = 1;
  }
  try {
    const HasGlyph glyphs = presentation::FontGlyphs();
    if (!glyphs) std::cerr << "velmorra: no font found, so the texts' glyphs are not checked\n";
    return RunContentCheck(paths.content, std::cout, std::cerr, options.strict, glyphs) | code;
  } catch (const std::exception& e) {
    std::cerr << "velmorra: the content check could not finish: " << e.what() << '\n';
    return 1;
  }
}

std::optional<GameConfig> LoadConfig(const AppPaths& paths) {
  GameConfig config;
  try {
    config.settings = Settings::Load(paths.settings);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return std::nullopt;
  }
  config.contentDir = paths.content;
  config.dataDir = paths.data;
  config.prefsFile = paths.prefs;
  config.installedVersion = VELMORRA_VERSION;
  return config;
}

bool OpenLog(const CommandLine& options, const AppPaths& paths, const GameConfig& config) {
  // The simulator's own lines are the console output; the log file still gets everything.
  engine::Log::SetEchoLevel(options.autoplay || options.replay ? engine::LogLevel::Warning
                                                                : engine::LogLevel::Info);
  if (!engine::Log::OpenFile(paths.data / "velmorra.log")) {
    std::cerr << "cannot write the log in " << paths.data << '\n';
    return false;
  }
  engine::Log::Info("Velmorra " + config.installedVersion + " starting; content " +
                    paths.content.string() + ", data " + paths.data.string());
  return true;
}

/// The first run speaks the system's language when it is one of ours, else it asks (true). It
/// is decided before a recording takes its start, so a replay finds the choice, or its absence,
/// in the recorded preferences and never asks this machine's locale.
bool FirstRunLanguage(const AppPaths& paths, bool replaying) {
  engine::Prefs prefs(paths.prefs);
  return LanguageDataManager::ChooseFirstRunLanguage(
      prefs, replaying ? std::vector<std::string>{} : engine::Platform::PreferredLocales());
}

/// Sound, the start scene and what a window adds to it.
void BuildGame(engine::Runtime& runtime, const CommandLine& options, const AppPaths& paths,
               const GameConfig& config, bool drawing, bool replaying) {
  if (gameaudio::Wanted(options.headless, options.simSeconds || options.autoplay || replaying)) {
    gameaudio::Install(runtime, paths.content / "audio");
  }
  BuildStartScene(runtime, config);
  if (drawing && options.uiShots) {
    std::filesystem::create_directories(*options.uiShots);
    runtime.StartScene().CreateObject("UiShots").AddComponent<UiShots>()->dir = *options.uiShots;
  }
  if (SheZhiUI* settings = SheZhiUI::Instance(); settings && drawing) {
    engine::SdlRenderDevice* device = presentation::Device();
    settings->quanPingHandler = [device](bool on) { device->SetFullscreen(on); };
    settings->zhenLvHandler = presentation::SetFrameRate;
  }
  if (drawing) DebugOverlay::Install(runtime, *presentation::Device(), options.diagnostics);
}

/// What this run starts from, for --record and the diagnostics' "save recording".
engine::InputRecording SessionStart(const CommandLine& options, const AppPaths& paths,
                                    const GameConfig& config) {
  sessionreplay::Start start;
  start.version = config.installedVersion;
  start.content = paths.content;
  start.settings = paths.settings;
  start.data = paths.data;
  start.prefs = paths.prefs;
  start.seed = options.seed.value_or(1);
  start.mode = options.autoplay ? "autoplay" : options.simSeconds ? "sim" : "play";
  start.seconds = options.simSeconds.value_or(3600.0);
  return sessionreplay::StartRecording(start);
}

/// Keeps the session's input: into the --record file, and in memory for the diagnostics'
/// "save recording" in a run with a window. Null when neither is wanted or the file fails.
std::unique_ptr<engine::InputRecorder> KeepSession(engine::Runtime& runtime,
                                                   const CommandLine& options,
                                                   const AppPaths& paths,
                                                   engine::InputRecording start, bool drawing,
                                                   bool& failed) {
  failed = false;
  if (!options.record && (!drawing || options.headless)) return nullptr;
  start.picture = drawing;
  if (drawing) start.font = sessionreplay::FontName();
  std::string error;
  auto recorder = sessionreplay::Attach(runtime, std::move(start),
                                        options.record ? &*options.record : nullptr, error);
  if (!recorder) {
    std::cerr << "velmorra: " << error << '\n';
    failed = true;
    return nullptr;
  }
  if (DebugOverlay* overlay = runtime.FindComponent<DebugOverlay>()) {
    overlay->saveRecording = [rec = recorder.get(), data = paths.data] {
      return sessionreplay::SaveFromConsole(*rec, data);
    };
  }
  return recorder;
}

int Play(engine::Runtime& runtime, const CommandLine& options, bool drawing) {
  if (options.autoplay) {
    AutoPlayProfile profile = AutoPlayProfile::Default;
    if (!ParseAutoPlayProfile(options.autoplayProfile, profile)) {
      std::cerr << "velmorra: no auto-play profile \"" << options.autoplayProfile << "\"\n";
      return 2;
    }
    std::ofstream record;
    if (options.autoplayRecord) record.open(*options.autoplayRecord);
    return RunAutoPlay(runtime, options.simSeconds.value_or(3600.0), ExitCode,
                       [] { return stopRequested.load(); }, record.is_open() ? &record : nullptr,
                       profile);
  }
  if (options.simSeconds) return RunSimulated(runtime, *options.simSeconds);
  const int code = RunRealTime(runtime, drawing);
  // A player who closes the window keeps what was played since the last autosave.
  if (GameManager* game = GameManager::Instance()) game->SaveOnQuit();
  return code;
}

/// Writes the asked-for screenshot; a run that went well fails when it cannot.
int WriteScreenshot(engine::Runtime& runtime, const CommandLine& options, bool drawing, int code) {
  if (!options.screenshot) return code;
  if (drawing && presentation::SaveScreenshot(runtime, *options.screenshot)) {
    engine::Log::Info("screenshot written to " + options.screenshot->string());
    return code;
  }
  if (code != 0) return code;
  std::cerr << "velmorra: the screenshot could not be written to " << *options.screenshot << '\n';
  return 1;
}

void ShutDown(engine::Runtime& runtime) {
  char played[32];
  std::snprintf(played, sizeof played, "%.1f", runtime.Time());
  engine::Log::Info(std::string("stopping after ") + played + " s of game time");
  engine::Runtime::ResetInstance();
  engine::Http::ResetInstance();
  engine::Prefs::ResetInstance();
  Managers::Reset();
  engine::Log::CloseFile();
}

/// One run of the game. With `replay`, the recording's frames drive it instead of the player,
/// and `digest` gets the digest of the save records it ended with.
int RunGame(const CommandLine& options, const AppPaths& paths,
            const engine::InputRecording* replay = nullptr, std::string* digest = nullptr) {
  // Static: in the browser the frames outlive this call, which the browser's loop leaves.
  static std::optional<GameConfig> config;
  config = LoadConfig(paths);
  if (!config) return 1;
  if (!options.headless && !kWeb) {
    if (const std::string why = presentation::NoDisplayReason(); !why.empty()) {
      std::cerr << "velmorra: " << why << kHeadlessHint << '\n';
      return 1;
    }
  }
  DataFolderLock lock;
  if (!LockDataFolder(lock, options, paths)) return 1;
  // From here on a stop request (Ctrl+C, SIGTERM) ends the run through its save, even one
  // that comes while the game is still starting; an auto-play still prints its summary.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!OpenLog(options, paths, *config)) return 1;
#ifdef __EMSCRIPTEN__
  webplatform::LogDrawingThreads();
#endif
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  config->askLanguage = FirstRunLanguage(paths, replay != nullptr);
  // Taken before the game reads its data folder.
  std::optional<engine::InputRecording> start;
  if (!replay) start = SessionStart(options, paths, *config);

  engine::Runtime& runtime = engine::Runtime::Instance();
  // Before the start scene: the device installs the drawn templates the maps build on.
  // A replay measures text as the recorded session did, by the font when it drew.
  const bool drawing = OpenPresentation(runtime, options, paths, replay && replay->picture);
  if (!drawing && !options.headless) {
    std::cerr << "velmorra: no window could be opened" << kHeadlessHint << '\n';
    engine::Log::CloseFile();
    return 1;
  }
  if (drawing && options.frameLog && !presentation::OpenFrameLog(*options.frameLog)) {
    std::cerr << "velmorra: cannot write the frame log " << *options.frameLog << '\n';
    engine::Log::CloseFile();
    return 1;
  }
  if (drawing && (options.simSeconds || options.autoplay || (replay && options.headless))) {
    presentation::SetDrawing(false);  // a simulated run draws only its screenshot
  }
  BuildGame(runtime, options, paths, *config, drawing, replay != nullptr);
  bool failed = false;
  // Static: in the browser the session goes on after this call.
  static std::unique_ptr<engine::InputRecorder> recorder;
  if (start) recorder = KeepSession(runtime, options, paths, std::move(*start), drawing, failed);
  int code = 1;
  if (!failed) {
    const int played = replay && replay->mode != "autoplay"
                           ? sessionreplay::PlayFrames(runtime, *replay, !options.headless, ExitCode)
                           : Play(runtime, options, drawing);
    code = WriteScreenshot(runtime, options, drawing, played);
  }
  if (recorder && options.record) sessionreplay::Finish(*recorder);
  if (digest) *digest = sessionfiles::SaveDigest();
  recorder.reset();
  ShutDown(runtime);
  return code;
}

/// --save-digest: the digest --replay compares, of the data folder's store as it is.
int PrintSaveDigest(const AppPaths& paths) {
  const std::optional<GameConfig> config = LoadConfig(paths);
  if (!config) return 1;
  const std::filesystem::path file = paths.data / "save.db";
  if (!std::filesystem::exists(file)) {
    std::cerr << "velmorra: there is no save store in " << paths.data << '\n';
    return 1;
  }
  try {
    SaveManager& store = SaveManager::Instance();
    store.SetRecordCheck(&DataManager::CheckRecords);
    store.Open(file, config->settings.save_password);
    std::cout << sessionfiles::SaveDigest() << '\n';
    store.Close();
  } catch (const std::exception& e) {
    std::cerr << "velmorra: the save store cannot be read: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

/// A new folder of the replay's own in the temporary folder. The temporary folder is shared:
/// the name is made and taken in one step, so nobody else's folder or link can be in its place.
std::optional<std::filesystem::path> MakeReplayFolder() {
  std::error_code ec;
  std::string name = (std::filesystem::temp_directory_path(ec) / "velmorra-replay-XXXXXX").string();
  if (!::mkdtemp(name.data())) return std::nullopt;
  return std::filesystem::path(name);
}

/// --replay FILE: the recorded session on a copy of the saves it started from, in a
/// temporary data folder, so the player's own saves are never touched.
int RunReplayCommand(const CommandLine& options, const std::filesystem::path& executable) {
  std::ifstream in(*options.replay, std::ios::binary);
  if (!in) {
    std::cerr << "velmorra --replay: cannot read " << *options.replay << '\n';
    return 1;
  }
  std::string error;
  const std::optional<engine::InputRecording> recording = engine::InputRecording::Read(in, error);
  if (!recording) {
    std::cerr << "velmorra --replay: " << options.replay->string() << ": " << error << '\n';
    return 1;
  }
  const std::optional<std::filesystem::path> folder = MakeReplayFolder();
  if (!folder) {
    std::cerr << "velmorra --replay: cannot make a temporary folder: " << std::strerror(errno)
              << '\n';
    return 1;
  }
  const std::filesystem::path& data = *folder;
  std::error_code ec;
  CommandLine run = options;
  run.dataDir = data;
  run.seed = recording->seed;
  // The window at the size the session drew at first.
  run.windowWidth = recording->viewW;
  run.windowHeight = recording->viewH;
  for (const auto& f : recording->frames) {
    if (!f.view) continue;
    run.windowWidth = f.view->first, run.windowHeight = f.view->second;
    break;
  }
  run.autoplay = recording->mode == "autoplay";
  run.simSeconds.reset();
  if (run.autoplay) {
    // A stopped auto-play run replays as far as it went.
    double seconds = 0.0;
    for (const auto& f : recording->frames) seconds += f.dt;
    run.simSeconds = recording->endDigest ? recording->seconds : seconds;
  }
  if (!recording->picture) run.headless = true;
  const AppPaths paths = ResolvePaths(run, executable);
  const std::string refusal = sessionreplay::RefusalReason(
      *recording, VELMORRA_VERSION, sessionfiles::ContentDigest(paths.content, paths.settings),
      sessionreplay::FontName());
  if (!refusal.empty()) {
    std::cerr << "velmorra --replay: " << refusal << '\n';
    std::filesystem::remove_all(data, ec);
    return 1;
  }
  if (!sessionfiles::PlaceStartFiles(*recording, paths.data, paths.prefs, error)) {
    std::cerr << "velmorra --replay: " << error << '\n';
    std::filesystem::remove_all(data, ec);
    return 1;
  }
  std::string digest;
  int code = RunGame(run, paths, &*recording, &digest);
  std::filesystem::remove_all(data, ec);
  if (code != 0) {
    std::cerr << "velmorra --replay: the game stopped with exit status " << code << '\n';
    return code;
  }
  return sessionreplay::Verdict(*recording, digest, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Static: in the browser the game's frames outlive main().
  static const CommandLineResult parsed =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "velmorra: " << parsed.error << "\n\n" << UsageText();
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "velmorra " << VELMORRA_VERSION << '\n';
    return 0;
  }
  if (options.replay) {
    if (options.record) {
      std::cerr << "velmorra: --record and --replay do not go together\n";
      return 2;
    }
    return RunReplayCommand(options, std::filesystem::absolute(argv[0]));
  }
  static const AppPaths paths = ResolvePaths(options, std::filesystem::absolute(argv[0]));
  const bool needsData = !options.checkContent && !options.lootReport && !options.exportArt;
  if (needsData && !paths.error.empty()) {
    std::cerr << "velmorra: " << paths.error << '\n';
    return 1;
  }
  if (options.checkContent) return RunCheckContentCommand(options, paths);
  if (options.saveDigest) return PrintSaveDigest(paths);
  if (options.lootReport) return RunLootReportCommand(options, paths);
  if (options.balanceReport) {
    BalanceReportOptions balance;
    balance.contentDir = paths.content;
    balance.self = std::filesystem::absolute(argv[0]);
    std::string error;
    if (!ParseBalanceReportOptions(options.balanceReportArgs, balance, error)) {
      std::cerr << "velmorra --balance-report: " << error << '\n';
      return 2;
    }
    return RunBalanceReport(balance, std::cout, std::cerr);
  }
  if (options.exportAudio) return gameaudio::Export(*options.exportAudio);
  if (options.exportArt)
    return presentation::ExportArt(*options.exportArt, paths.content) > 0 ? 0 : 1;
  return RunGame(options, paths);
}
