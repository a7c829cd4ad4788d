#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reads the store's write-ahead journal (the "-wal" file beside it) the way the database will
/// when it opens, and tells whether that would quietly drop saves.
///
/// The database takes the first frame that fails its checksum as the journal's end, so one bad
/// bit makes every later save vanish without an error. A journal is damaged when a committed
/// frame of its current generation (its salts, its checksum chain) lies past that end; a torn
/// frame at the very end (a write the crash cut off, never committed) is not damage. Frames of
/// an earlier generation that a restarted journal has not overwritten yet are ignored.
namespace SaveJournal {

/// Why the journal `bytes` would lose committed saves, or nothing when it reads to its end
/// (an empty or header-only journal included).
std::optional<std::string> Damage(std::string_view bytes);

}  // namespace SaveJournal
