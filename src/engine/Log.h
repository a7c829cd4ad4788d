#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// The diagnostic log: every line goes to the subscribers (the in-game console, tests),
/// to the log file when one is open, and to stderr from the chosen level up.
class Log {
 public:
  using Subscriber = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  /// Adds a subscriber; the returned handle removes it again.
  static int Subscribe(Subscriber subscriber);
  static void Unsubscribe(int handle);

  /// Size at which the log file is rotated: it becomes "<file>.1" (one old file is kept) and
  /// a new one begins.
  static constexpr uintmax_t kRotateBytes = 1 << 20;

  /// Appends to this file from now on (creates its folder). Returns false if it cannot.
  static bool OpenFile(const std::filesystem::path& path);
  /// For tests: rotate at this size instead (Reset restores kRotateBytes).
  static void SetRotateBytes(uintmax_t bytes);
  static void CloseFile();

  /// Lines at or above this level are echoed to stderr (default Warning).
  static void SetEchoLevel(LogLevel level);

  /// Drops subscribers and the file; used between tests.
  static void Reset();

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
