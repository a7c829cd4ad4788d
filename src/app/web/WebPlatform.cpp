#include "app/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/web/WebState.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// The page's words about the save folder (pre.js), copied into the game's memory, or null.
EM_JS(char*, PageStoreProblem, (), {
  var problem = Module.velmorraStoreProblem;
  if (!problem) return 0;
  var text = String(problem);
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

}  // namespace

namespace webplatform {
namespace {

// The main loop's state: it outlives main(), whose stack the browser unwinds.
struct Loop {
  std::function<bool()> frame;
  bool readyTold = false;
};
Loop& TheLoop() {
  static Loop loop;
  return loop;
}

void OneFrame() {
  Loop& loop = TheLoop();
  if (!loop.frame()) {
    emscripten_cancel_main_loop();
    engine::Log::Info("the game loop ended");
    Flush();
    return;
  }
  if (!loop.readyTold) {
    loop.readyTold = true;
    EM_ASM({
      if (typeof Module.velmorraReady === 'function') Module.velmorraReady();
    });
  }
}

bool hiddenNow = false;
float scaleBeforeHidden = 1.0f;

}  // namespace

bool OtherTabHasTheGame() {
  return EM_ASM_INT({ return Module.velmorraOtherTab ? 1 : 0; }) != 0;
}

std::string StoreProblem() {
  char* text = PageStoreProblem();
  if (!text) return "";
  std::string out(text);
  std::free(text);
  return out;
}

void ShowError(const std::string& text) {
  engine::Log::Error(text);
  EM_ASM(
      {
        var text = UTF8ToString($0);
        if (typeof Module.velmorraShowError === 'function') {
          Module.velmorraShowError(text);
        } else {
          console.error(text);
        }
      },
      text.c_str());
}

void RunMainLoop(std::function<bool()> frame) {
  TheLoop().frame = std::move(frame);
  // 0: at the display's rate (requestAnimationFrame); true: main's stack is left behind.
  emscripten_set_main_loop(&OneFrame, 0, true);
  __builtin_unreachable();
}

void Flush() {
  EM_ASM({
    if (typeof Module.velmorraFlush === 'function') Module.velmorraFlush();
  });
}

void LogDrawingThreads() {
  const bool isolated = EM_ASM_INT({
    if (typeof Module.velmorraCrossOriginIsolated === 'boolean') {
      return Module.velmorraCrossOriginIsolated ? 1 : 0;
    }
    return (typeof self !== 'undefined' && self.crossOriginIsolated) ? 1 : 0;
  }) != 0;
  engine::Log::Info(std::string("drawing on one thread: ") +
                    (isolated ? "the page is cross-origin isolated, but this build has no threads"
                              : "the page is not cross-origin isolated"));
}

}  // namespace webplatform

// What the page calls (web/page.js, the browser test).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmorra_web_state() {
  static std::string text;
  text = webstate::StateJson();
  return text.c_str();
}

/// Hidden: the world stands still and the sound is muted; the saves go to IndexedDB.
EMSCRIPTEN_KEEPALIVE void velmorra_web_set_hidden(int hidden) {
  using namespace webplatform;
  const bool now = hidden != 0;
  if (now == hiddenNow) return;
  hiddenNow = now;
  engine::Runtime& runtime = engine::Runtime::Instance();
  if (now) {
    scaleBeforeHidden = runtime.TimeScale();
    runtime.SetTimeScale(0.0f);
    if (GameManager* game = GameManager::Instance()) game->SaveOnQuit();
    Flush();
  } else {
    runtime.SetTimeScale(scaleBeforeHidden);
  }
  webstate::SetMuted(now);
  engine::Log::Info(now ? "the page is hidden: paused" : "the page is shown again");
}

EMSCRIPTEN_KEEPALIVE void velmorra_web_flush() {
  webplatform::Flush();
}

}  // extern "C"
