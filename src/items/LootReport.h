#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

/// `velmorra --loot-report`: rolls many drops through the real loot code and prints what
/// came out beside the chances the drop rules imply. For the people who balance the game.
struct LootReportOptions {
  enum class Mode { Monster, Gather, Shop };
  std::filesystem::path contentDir = "content";
  Mode mode = Mode::Monster;
  int32_t level = 30;  ///< monster level, or the map level of a gathering spot
  int64_t drops = 100000;
  /// A hundred times the default: enough for the rarest drop, a few minutes at most.
  static constexpr int64_t kMaxDrops = 10000000;
  uint64_t seed = 1;
  int32_t gatherKind = 0;  ///< 0 ore, 1 herbs, 2 fishing
  int32_t gatherID = 1;
  int32_t shopLevel = 1;
};

/// Reads the arguments after `--loot-report`: `--level L`, `--drops N`, `--seed S`,
/// `--gather KIND ID`, `--shop LEVEL`, `--content DIR`. False, with `error` set, on an
/// unknown or malformed argument.
bool ParseLootReportOptions(const std::vector<std::string>& args, LootReportOptions& options,
                            std::string& error);

/// Loads the tables from `options.contentDir`, builds the loot pools, rolls and prints the
/// report to `out`. Returns 0, or 1 (problems on `err`) when the content cannot be loaded.
/// The same options always print the same report.
int RunLootReport(const LootReportOptions& options, std::ostream& out, std::ostream& err);
