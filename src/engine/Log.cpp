#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::map<int, Log::Subscriber> subscribers;
  int nextHandle = 1;
  std::ofstream file;
  LogLevel echoLevel = LogLevel::Warning;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << '[' << LevelName(level) << "] " << text << '\n';
    s.file.flush();
  }
  // Copy the handles first: a subscriber may unsubscribe itself while it is called.
  std::vector<Subscriber> targets;
  targets.reserve(s.subscribers.size());
  for (auto& [handle, subscriber] : s.subscribers) targets.push_back(subscriber);
  for (auto& subscriber : targets) subscriber(level, text);
}

int Log::Subscribe(Subscriber subscriber) {
  LogState& s = State();
  int handle = s.nextHandle++;
  s.subscribers.emplace(handle, std::move(subscriber));
  return handle;
}

void Log::Unsubscribe(int handle) { State().subscribers.erase(handle); }

bool Log::OpenFile(const std::filesystem::path& path) {
  LogState& s = State();
  s.file.close();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void Log::CloseFile() { State().file.close(); }

void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

void Log::Reset() {
  LogState& s = State();
  s.subscribers.clear();
  s.file.close();
  s.echoLevel = LogLevel::Warning;
}

}  // namespace engine
