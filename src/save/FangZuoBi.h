#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PlayerDate;

/// The anti-tamper companions: each watched number of the character record keeps a scrambled
/// text copy of itself. The copy is refreshed only through the record's setters, so a number
/// changed behind the game's back no longer matches its companion when the record is loaded.
class FangZuoBi {
 public:
  /// Deterministic, opaque text for any input (20 characters). Also used to make the UID.
  static std::string HunXiao(std::string_view text);

  /// The companion of a number.
  static std::string Companion(int64_t value);

  /// The companion of 0, computed once (every new record starts with it).
  static const std::string& ZeroCompanion();

  /// Whether every companion of the record matches its number.
  static bool InStep(const PlayerDate& record);
};
