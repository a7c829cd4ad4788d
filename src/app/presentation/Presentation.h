#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Runtime;
class SdlRenderDevice;
}  // namespace engine

/// What main needs to put the game on screen: the render device (a window, or the software
/// renderer in memory when headless), input, the art folder, the item pictures' hints and the
/// drawn floating texts; a paced frame step; screenshots and the art export.
namespace presentation {

struct Options {
  bool headless = false;  ///< software renderer in memory, no display needed
  int width = 1280;
  int height = 720;
  /// Waits for the display's refresh when the driver can (a benchmark turns it off).
  bool vsync = true;
  /// The PNG overrides (<content>/art); pictures not found there are made procedurally.
  std::filesystem::path artRoot;
};

/// Why a window cannot be opened here (no display), or empty when one can be tried. A run
/// without a display must not fall back to drawing a window nobody sees.
std::string NoDisplayReason();
/// A message box with an error, for a window run that cannot go on; nothing without a display.
void ShowErrorBox(const std::string& text);

/// Installs the device and input on `runtime`. Call before the start scene is built (the
/// floating-text and effect templates must be in place before the maps register theirs)
/// and after the tables are loaded if item pictures should get their shapes at once (the
/// hints read the item table when a picture is first made). False (and a log line) when SDL
/// cannot open a window or a renderer.
bool Open(engine::Runtime& runtime, const Options& options);
/// The device installed by Open (null before, or after it failed).
engine::SdlRenderDevice* Device();

/// Frames are drawn by default. A simulated run (--sim-seconds) may switch drawing off and
/// still take its screenshot at the end: SaveScreenshot always draws.
void SetDrawing(bool on);

/// One real-time frame: the runtime's Tick (which draws and presents), timed for the
/// diagnostics and the frame log. A loop that the platform paces (a browser) calls this alone.
void Frame(engine::Runtime& runtime);
/// Sleeps until the next frame is due at FrameRate(), unless presenting already waited for
/// the display.
void WaitForNextFrame();
/// Frame then WaitForNextFrame. False once the window was closed (or Esc-quit requested).
bool FrameStep(engine::Runtime& runtime);
/// The player's frame rate: 30 or 60 frames a second, or 0 for the display's refresh rate.
void SetFrameRate(int framesPerSecond);
/// The rate frames are paced to: the chosen one, never above the display's.
double FrameRate();
/// Writes one CSV line per drawn frame to `file` (--frame-log). False (and a log line) when
/// there is no picture or the file cannot be written.
bool OpenFrameLog(const std::filesystem::path& file);
/// True when the player closed the window.
bool QuitRequested();

/// Whether the font the texts are drawn with has a glyph for a character; empty when no font
/// is found. For the content check, which needs no window.
std::function<bool(char32_t)> FontGlyphs();

/// Draws the current frame and writes it as PNG. False when there is no device or the file
/// cannot be written.
bool SaveScreenshot(engine::Runtime& runtime, const std::filesystem::path& file);

/// Writes every procedural picture the game asks for (the engine's samples, every item's
/// icon and equipment layers, the map tiles) as PNG under `dir`; returns how many. With
/// `contentDir` the tables are read from it first, so the items' pictures get their shapes
/// (broken tables are logged and only the items are left out). For --export-art DIR.
int ExportArt(const std::filesystem::path& dir, const std::filesystem::path& contentDir = {});

}  // namespace presentation
