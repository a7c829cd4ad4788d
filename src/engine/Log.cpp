/*
 * Sends each log line to stderr, the open file and the subscribers, in that order. All of it works
 * on one shared LogState, which also counts the bytes in the file so that a write can tell when to
 * rotate it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::map<int, Log::Subscriber> subscribers;
  int nextHandle = 1;
  std::ofstream file;
  std::filesystem::path path;
  uintmax_t written = 0;  // bytes in the file now
  uintmax_t rotateAt = Log::kRotateBytes;
  LogLevel echoLevel = LogLevel::Warning;
};

// The full file becomes "<name>.1" (replacing the older one) and a new file begins, so a long
// run keeps at most two files of about kRotateBytes each.
void Rotate(LogState& s) {
  // Closed before the rename, since some platforms refuse to rename an open file. If the rename
  // fails, the old file is reopened for appending and measured again, so no lines are lost.
  s.file.close();
  std::error_code ec;
  std::filesystem::rename(s.path, std::filesystem::path(s.path.string() + ".1"), ec);
  s.file.open(s.path, ec ? std::ios::app : std::ios::trunc);
  s.written = ec ? std::filesystem::file_size(s.path, ec) : 0;
  if (ec) s.written = 0;
}

LogState& State() {
  // Built on first use, so logging already works while other static objects are being constructed.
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
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << '[' << LevelName(level) << "] " << text << '\n';
    s.file.flush();
    // The 4 covers both brackets, the space and the newline: "[info] hi" counts 4 + 2 + 4 = 10.
    // Rotation follows the whole line, so a line is never split between files.
    s.written += text.size() + std::char_traits<char>::length(LevelName(level)) + 4;
    if (s.written >= s.rotateAt) Rotate(s);
  }
  // Copy the handles first: a subscriber may unsubscribe itself while it is called.
  std::vector<Subscriber> targets;
  // The functions themselves are copied, so one unsubscribed during this call still gets the line,
  // and one added waits for the next.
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
  // An ofstream that is still open refuses a second open, so the previous file has to go first.
  s.file.close();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  s.file.open(path, std::ios::app);
  s.path = path;
  s.written = std::filesystem::file_size(path, ec);
  if (ec) s.written = 0;
  // A file left full by an earlier run is rotated at once rather than after the next line.
  if (s.file.is_open() && s.written >= s.rotateAt) Rotate(s);
  return s.file.is_open();
}

void Log::SetRotateBytes(uintmax_t bytes) { State().rotateAt = bytes; }

void Log::CloseFile() { State().file.close(); }

void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

// nextHandle keeps counting, so a handle from before the reset cannot remove a later subscriber.
void Log::Reset() {
  LogState& s = State();
  s.subscribers.clear();
  s.file.close();
  s.rotateAt = kRotateBytes;
  s.echoLevel = LogLevel::Warning;
}

}  // namespace engine
