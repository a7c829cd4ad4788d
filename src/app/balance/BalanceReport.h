#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

/// `velmorra --balance-report`: the auto-player on several seeds at once, one process each,
/// summed up per simulated hour as a table, a CSV and a chart.
struct BalanceReportOptions {
  int seeds = 8;
  double hours = 12.0;
  int jobs = 0;  ///< processes at once; 0: one per core
  std::filesystem::path outDir = "docs/balance";  ///< the newcomer's: its newcomer/ subfolder
  std::string profile = "default";  ///< the auto-player's profile (AutoPlayProfile)
  std::filesystem::path contentDir;
  std::filesystem::path self;  ///< this program, run once per seed
};

/// Reads `--seeds N`, `--hours H`, `--jobs J`, `--out DIR` and `--profile P`; false with
/// `error` otherwise.
bool ParseBalanceReportOptions(const std::vector<std::string>& args, BalanceReportOptions& o,
                               std::string& error);

/// One auto-player run, as its record file tells it: a row per simulated minute.
struct BalanceRun {
  struct Minute {
    int minute = 0;
    int level = 1;
    int kills = 0;
    int deaths = 0;
    long long earned = 0;
    long long spent = 0;
    long long repair = 0;
    long long potions = 0;
    int quality = -1;
    std::string map;
  };
  int seed = 0;
  std::vector<Minute> minutes;
};

/// Parses a record written by the auto-player (`--autoplay-record`); rows it cannot read are
/// skipped.
BalanceRun ReadBalanceRun(int seed, const std::string& csv);

/// The hour-by-hour summary of `runs` as CSV (one row per hour) and as an SVG chart of the level
/// curves and the deaths per hour.
std::string BalanceCsv(const std::vector<BalanceRun>& runs, int hours);
std::string BalanceSvg(const std::vector<BalanceRun>& runs, int hours);
/// The per-seed lines: minutes of level 10 and 30 (-1: never), level at the end, deaths per
/// kill, upkeep share.
std::string BalanceSeedTable(const std::vector<BalanceRun>& runs);

/// Runs the seeds, prints the tables to `out`, writes `balance.csv`, `seeds.csv` and
/// `balance.svg` into the output folder. 0 when every run finished.
int RunBalanceReport(const BalanceReportOptions& options, std::ostream& out, std::ostream& err);
