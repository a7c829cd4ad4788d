#include "engine/Platform.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <sstream>

#include "engine/Log.h"

// The browser's side of the platform: links open in a new tab, locales are the browser's.

namespace engine {
namespace {

// The browser's languages, most preferred first, as "en-GB:zh-TW:ja" in the game's memory.
EM_JS(char*, BrowserLanguages, (), {
  var list = (typeof navigator !== 'undefined' && navigator.languages && navigator.languages.length)
      ? navigator.languages : [typeof navigator !== 'undefined' ? navigator.language : ''];
  var text = list.filter(function (l) { return !!l; }).join(':');
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// A new tab, cut off from this page (noopener); false when the browser blocked it.
EM_JS(int, OpenInNewTab, (const char* url), {
  var opened = window.open(UTF8ToString(url), '_blank', 'noopener');
  // With noopener the browser returns null even when it opened the tab.
  return opened === undefined ? 0 : 1;
});

}  // namespace

bool Platform::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  Log::Info("opening " + url + " in a new tab");
  if (!OpenInNewTab(url.c_str())) {
    Log::Warning("the browser did not open " + url);
    return false;
  }
  return true;
}

std::vector<std::string> Platform::PreferredLocales() {
  std::vector<std::string> out;
  char* list = BrowserLanguages();
  std::stringstream in(list ? list : "");
  std::free(list);
  std::string one;
  while (std::getline(in, one, ':')) {
    for (char& c : one) {
      if (c == '-') c = '_';  // "en-GB" -> "en_GB", as the environment writes it
    }
    if (!one.empty()) out.push_back(one);
  }
  return out;
}

}  // namespace engine
