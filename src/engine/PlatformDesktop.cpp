#include "engine/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/Log.h"

// The desktop's side of the platform: links through xdg-open, locales from the environment.

extern char** environ;

namespace engine {

bool Platform::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  Log::Info("opening " + url);
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("no browser could be started for " + url);
    return false;
  }
  // Reap the opener off the main thread so the frame never waits for it.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::vector<std::string> Platform::PreferredLocales() {
  std::vector<std::string> out;
  auto add = [&out](std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));  // "en_GB.UTF-8" -> "en_GB"
    if (locale.empty() || locale == "C" || locale == "POSIX") return;
    for (const std::string& seen : out) {
      if (seen == locale) return;
    }
    out.push_back(std::move(locale));
  };
  if (const char* list = std::getenv("LANGUAGE")) {
    std::stringstream in(list);
    std::string one;
    while (std::getline(in, one, ':')) add(one);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v && *v) {
      add(v);
      break;  // the first one set is the one in force
    }
  }
  return out;
}

}  // namespace engine
