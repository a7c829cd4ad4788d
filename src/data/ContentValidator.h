#pragma once

#include "data/ContentError.h"

namespace tables {
class TableLoader;
}

/// Checks that run once every sheet has been read: each ID one table names must exist in
/// the table it points into, and rows the game indexes blindly must be there. Each check
/// reports `path:row:column: what` into the report. Add new checks to Check().
class ContentValidator {
 public:
  static void Check(const tables::TableLoader& tables, ContentReport& report);

  /// Ore spot `id` yields item `id` + this (gathering loot).
  static constexpr int kOreItemBase = 199900;
  /// Music tracks a map may name (the tracks the music manager plays).
  static constexpr int kMusicTracks = 11;
  /// Levels 1 to this one each need a LevelUpNeedEXP row (the cap is one level higher).
  static constexpr int kLastLevelWithNeed = 29;
  /// The class a new character starts with.
  static constexpr int kStartingClass = 1;
};
