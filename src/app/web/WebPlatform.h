#pragma once

#include <functional>
#include <string>

/// What the browser build does differently from the desktop, in one place: the browser runs
/// the frame loop, saves go to IndexedDB, a second tab of the page must not write, and the page
/// around the canvas hears about the game's state. Only the web build compiles WebPlatform.cpp;
/// the desktop keeps its own ways (its loop in main.cpp, DataFolderLock, curl).
namespace webplatform {

/// True when another tab of this page already runs the game (the page found it out before
/// main started). This tab must then neither play nor write.
bool OtherTabHasTheGame();
/// A problem with the save folder the page met while reading it in, or "".
std::string StoreProblem();

/// Shows `text` on the page instead of the canvas: the game cannot go on.
void ShowError(const std::string& text);

/// Hands the frames to the browser: `frame` runs once per display frame until it returns false.
/// Never returns to the caller (the browser owns the loop from here on); whatever `frame` uses
/// must outlive the caller's stack.
[[noreturn]] void RunMainLoop(std::function<bool()> frame);

/// Writes the home folder (saves, preferences, log) to IndexedDB now.
void Flush();

/// Logs whether the drawing has worker threads: none unless the page is cross-origin isolated
/// and the build has threads (this one has none: WorkerPool::DefaultWorkers() is 0).
void LogDrawingThreads();

}  // namespace webplatform
