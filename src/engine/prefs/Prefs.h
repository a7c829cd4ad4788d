#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Device preferences (volumes, language, vibration): int, float and string values by key,
/// kept in a JSON file. Set* changes memory; Save writes the file atomically (temp file,
/// fsync, rename), so a crash leaves the old or the new file, never half of one. A file that
/// cannot be read as preferences is moved aside (logged) and the game starts from defaults.
class Prefs {
 public:
  /// The game's preferences; in memory only until Open is called.
  static Prefs& Instance();
  static void ResetInstance();

  Prefs() = default;
  /// Opens (and loads) the file at `path`.
  explicit Prefs(std::filesystem::path path);
  /// Saves unsaved changes.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Uses this file from now on and loads it, replacing the values in memory. Returns false
  /// when the file was damaged (it is then renamed to "<name>.corrupt", "<name>.corrupt.1", ...).
  /// A missing file is fine: no values.
  bool Open(std::filesystem::path path);
  /// Replaces the values in memory with those of a preferences text; false (and `why`) when it
  /// is not one, leaving no values.
  bool ReadText(const std::string& text, std::string& why);
  const std::filesystem::path& Path() const { return path_; }

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// The stored value, or `fallback` when the key is missing or holds another type (an int
  /// key reads as float too).
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  /// Writes the file if anything changed since the last save. False (and logged) when the
  /// file could not be written; the old file is then left as it was.
  bool Save();
  bool HasUnsavedChanges() const { return dirty_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Set(std::string_view key, Value value);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
