/*
 * Plays the game once per seed in child processes and sums their records up per simulated hour.
 * RunBalanceReport drives it: Spawn starts the children, waitpid collects them, ReadBalanceRun
 * turns each record into minute rows, and BalanceCsv, BalanceSeedTable and BalanceSvg render those
 * rows as text. The counters in a row are running totals, so an hour's figure is the difference
 * between two rows found by At. That lookup relies on rows in ascending minute order. Parent and
 * children exchange results only through files in a work folder named after the process id.
 */
#include "app/balance/BalanceReport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/autoplay/AutoPlay.h"
#include "engine/FloatChars.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The whole text must be the number: for "12x" the conversion stops before the x, so the pointer
// test fails, though out already holds 12.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
  auto [p, ec] = engine::FloatFromChars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Plain comma split without quoting. A trailing empty cell is lost, because getline finds nothing
// after the last comma: "a,b," gives two cells.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) out.push_back(cell);
  return out;
}

// The row of `run` at the end of simulated hour `h` (the last one before it), or null.
const BalanceRun::Minute* At(const BalanceRun& run, int minute) {
  const BalanceRun::Minute* found = nullptr;
  for (const BalanceRun::Minute& m : run.minutes) {
    // Stopping at the first later row is only right while the rows ascend by minute. The result
    // points into run.minutes and lasts no longer than that vector stays unchanged.
    if (m.minute > minute) break;
    found = &m;
  }
  return found;
}

// Linear interpolation between the two nearest ranks, on a sorted copy. For 1, 3, 4, 10 and p =
// 0.25 the position is 0.75, so the result is 1 + (3 - 1) * 0.75 = 2.5.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const double i = p * static_cast<double>(v.size() - 1);
  const size_t lo = static_cast<size_t>(std::floor(i));
  // At p = 1 lo is already the last index, so hi is held there rather than running past the end.
  const size_t hi = std::min(v.size() - 1, lo + 1);
  return v[lo] + (v[hi] - v[lo]) * (i - static_cast<double>(lo));
}

// Whole values print without a decimal, others with one: 3 gives "3", 2.96 gives "3.0".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return buf;
}

// Per hour and seed: what changed in that hour.
struct HourFigures {
  // The initial values are what Hour returns for a run that has no row by the end of the hour.
  double level = 1;
  double kills = 0;
  double deaths = 0;
  double earned = 0;
  double spent = 0;
  double upkeep = 0;  // repairs and potions
  int quality = -1;
  std::map<std::string, int> minutesOnMap;
};

// Subtracts the totals at the end of the previous hour from those at the end of this one: 20 kills
// at minute 60 and 50 at minute 120 make 30 for hour 2. Once a run has stopped, both lookups
// return its last row, so later hours show zero counts but keep the last level and quality.
HourFigures Hour(const BalanceRun& run, int h) {
  HourFigures f;
  const BalanceRun::Minute* end = At(run, h * 60);
  const BalanceRun::Minute* start = At(run, (h - 1) * 60);
  if (!end) return f;
  // Stands in for the starting row when the record has none that early, so the first hour counts
  // from zero.
  const BalanceRun::Minute zero;
  const BalanceRun::Minute& s = start ? *start : zero;
  // Level and quality are states at the end of the hour, not differences.
  f.level = end->level;
  f.kills = end->kills - s.kills;
  f.deaths = end->deaths - s.deaths;
  f.earned = static_cast<double>(end->earned - s.earned);
  f.spent = static_cast<double>(end->spent - s.spent);
  f.upkeep = static_cast<double>(end->repair + end->potions - s.repair - s.potions);
  f.quality = end->quality;
  for (const BalanceRun::Minute& m : run.minutes) {
    // The start is excluded and the end included: hour 2 takes minutes 61 to 120, so no minute
    // counts in two hours.
    if (m.minute > (h - 1) * 60 && m.minute <= h * 60) ++f.minutesOnMap[m.map];
  }
  return f;
}

int MinuteOfLevel(const BalanceRun& run, int level) {
  for (const BalanceRun::Minute& m : run.minutes) {
    if (m.level >= level) return m.minute;
  }
  return -1;
}

// Starts `self` for one seed with its output in `dir`; the process id, or -1.
pid_t Spawn(const BalanceReportOptions& o, int seed, const fs::path& dir) {
  // One data folder per seed, since several children run at the same time and must not share
  // saves.
  const fs::path data = dir / ("data_" + std::to_string(seed));
  std::error_code ec;
  fs::remove_all(data, ec);  // a new character every time, never the last run's save
  fs::create_directories(data, ec);
  // These strings own the text that argv points to, so they must stay unchanged until posix_spawn
  // has returned. The hours go over as whole seconds: 2.5 becomes 9000.
  std::vector<std::string> args = {o.self.string(),
                                   "--headless",
                                   "--autoplay",
                                   "--sim-seconds",
                                   std::to_string(static_cast<long>(o.hours * 3600.0)),
                                   "--seed",
                                   std::to_string(seed),
                                   "--data-dir",
                                   data.string(),
                                   "--content",
                                   o.contentDir.string(),
                                   "--autoplay-profile",
                                   o.profile,
                                   "--autoplay-record",
                                   (dir / ("seed_" + std::to_string(seed) + ".csv")).string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // posix_spawn finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (dir / ("seed_" + std::to_string(seed) + ".log")).string();
  // The actions run in the child in the order added: stdout is opened on the log first, then
  // stderr is made a copy of it. Swapped, stderr would still go to the parent's output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno, hence the test against 0.
  const int rc = posix_spawn(&pid, o.self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

// Options come strictly in name and value pairs. On failure o keeps whatever was read up to that
// point.
bool ParseBalanceReportOptions(const std::vector<std::string>& args, BalanceReportOptions& o,
                               std::string& error) {
  // Remembered until all options are read, so the profile subfolder is added only to the default
  // folder, whatever order --out and --profile come in.
  bool outGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[++i];
    bool ok = true;
    if (a == "--seeds") {
      ok = ParseInt(v, o.seeds) && o.seeds >= 1;
    } else if (a == "--hours") {
      ok = ParseDouble(v, o.hours) && o.hours > 0.0;
    } else if (a == "--jobs") {
      ok = ParseInt(v, o.jobs) && o.jobs >= 0;
    } else if (a == "--out") {
      o.outDir = v;
      outGiven = true;
    } else if (a == "--profile") {
      // Parsed only to check the name; the text itself is kept, as the children receive it on
      // their command line.
      AutoPlayProfile profile;
      ok = ParseAutoPlayProfile(v, profile);
      if (ok) o.profile = v;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
    if (!ok) {
      error = a + " cannot be \"" + v + "\"";
      return false;
    }
  }
  // Beside the seasoned player's figures, never over them.
  if (!outGiven && o.profile != "default") o.outDir /= o.profile;
  return true;
}

BalanceRun ReadBalanceRun(int seed, const std::string& csv) {
  BalanceRun run;
  run.seed = seed;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const std::vector<std::string> c = Split(line);
    // Cells 2 and 5 are not used, and cells beyond the twelfth are ignored.
    if (c.size() < 12) continue;
    BalanceRun::Minute m;
    // stoi and stoll throw on text without a leading number and on overflow. The row is then
    // dropped whole, so no half-filled minute gets into the run.
    try {
      m.minute = std::stoi(c[0]);
      m.level = std::stoi(c[1]);
      m.kills = std::stoi(c[3]);
      m.deaths = std::stoi(c[4]);
      m.earned = std::stoll(c[6]);
      m.spent = std::stoll(c[7]);
      m.repair = std::stoll(c[8]);
      m.potions = std::stoll(c[9]);
      m.quality = std::stoi(c[10]);
    } catch (const std::exception&) {
      continue;
    }
    m.map = c[11];
    run.minutes.push_back(m);
  }
  return run;
}

std::string BalanceCsv(const std::vector<BalanceRun>& runs, int hours) {
  std::ostringstream o;
  // The map names of all runs are gathered before the header is written, so every hour has the
  // same columns in the same sorted order.
  std::map<std::string, int> maps;
  for (const BalanceRun& r : runs)
    for (const auto& m : r.minutes) maps[m.map];
  o << "hour,level_min,level_p25,level_median,level_p75,level_max,kills,deaths,gold_earned,"
       "gold_spent,upkeep,best_quality";
  for (const auto& [name, _] : maps) o << ",minutes_" << name;
  o << '\n';
  for (int h = 1; h <= hours; ++h) {
    std::vector<double> levels;
    double kills = 0, deaths = 0, earned = 0, spent = 0, upkeep = 0;
    int quality = -1;
    std::map<std::string, int> onMap;
    for (const BalanceRun& r : runs) {
      const HourFigures f = Hour(r, h);
      // A run without rows by this hour still counts, as level 1.
      levels.push_back(f.level);
      kills += f.kills;
      deaths += f.deaths;
      earned += f.earned;
      spent += f.spent;
      upkeep += f.upkeep;
      // The best of all seeds, where the other figures are means.
      quality = std::max(quality, f.quality);
      for (const auto& [name, n] : f.minutesOnMap) onMap[name] += n;
    }
    // At least 1, so an empty list of runs does not divide by zero.
    const double n = static_cast<double>(std::max<size_t>(runs.size(), 1));
    o << h << ',' << Num(Percentile(levels, 0)) << ',' << Num(Percentile(levels, 0.25)) << ','
      << Num(Percentile(levels, 0.5)) << ',' << Num(Percentile(levels, 0.75)) << ','
      << Num(Percentile(levels, 1)) << ',' << Num(kills / n) << ',' << Num(deaths / n) << ','
      << Num(earned / n) << ',' << Num(spent / n) << ',' << Num(upkeep / n) << ',' << quality;
    // Indexing adds a 0 for a map nobody visited this hour, which keeps the columns aligned.
    for (const auto& [name, _] : maps) o << ',' << Num(onMap[name] / n);
    o << '\n';
  }
  return o.str();
}

std::string BalanceSeedTable(const std::vector<BalanceRun>& runs) {
  std::ostringstream o;
  o << "seed,minute_level_10,minute_level_30,final_level,kills,deaths,kills_per_death,"
       "gold_earned,upkeep,upkeep_share,maps_visited\n";
  for (const BalanceRun& r : runs) {
    // Handled apart because back() needs at least one row.
    if (r.minutes.empty()) {
      o << r.seed << ",,,,,,,,,,\n";
      continue;
    }
    // The counters are running totals, so the last row holds the sums of the whole run.
    const BalanceRun::Minute& last = r.minutes.back();
    std::map<std::string, int> maps;
    for (const auto& m : r.minutes) ++maps[m.map];
    // The share is a percentage of gold earned: 250 of 1000 gives 25%. With nothing earned it is
    // 0, and with no deaths kills per death is simply the kills.
    const long long upkeep = last.repair + last.potions;
    o << r.seed << ',' << MinuteOfLevel(r, 10) << ',' << MinuteOfLevel(r, 30) << ','
      << last.level << ',' << last.kills << ',' << last.deaths << ','
      << Num(last.deaths ? static_cast<double>(last.kills) / last.deaths : last.kills) << ','
      << last.earned << ',' << upkeep << ','
      << Num(last.earned ? 100.0 * static_cast<double>(upkeep) / last.earned : 0) << "%,"
      << maps.size() << '\n';
  }
  return o.str();
}

std::string BalanceSvg(const std::vector<BalanceRun>& runs, int hours) {
  const double w = 900, h = 520, left = 60, right = 20, top = 40, mid = 330, bottom = 480;
  const double minutes = std::max(60.0, hours * 60.0);
  auto x = [&](double minute) { return left + (w - left - right) * minute / minutes; };
  // SVG y grows downwards: level 1 lies at 330 and level 30 at 40, ten units a level, so level 10
  // is at 240.
  auto yLevel = [&](double level) { return mid - (mid - top) * (level - 1) / 29.0; };
  std::ostringstream o;
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
    << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf7\"/>\n"
    << "<text x=\"" << left << "\" y=\"24\" font-size=\"16\">Level by simulated hour, "
    << runs.size() << " seeds; deaths per hour below</text>\n";
  for (int lv : {1, 5, 10, 15, 20, 25, 30}) {
    o << "<line x1=\"" << left << "\" x2=\"" << w - right << "\" y1=\"" << yLevel(lv) << "\" y2=\""
      << yLevel(lv) << "\" stroke=\"#ddd\"/><text x=\"" << left - 8 << "\" y=\"" << yLevel(lv) + 4
      << "\" text-anchor=\"end\">" << lv << "</text>\n";
  }
  for (int hr = 0; hr <= hours; ++hr) {
    o << "<text x=\"" << x(hr * 60.0) << "\" y=\"" << bottom + 18 << "\" text-anchor=\"middle\">"
      << hr << "h</text>\n";
  }
  // targets: level 10 by the first hour, 30 by the twelfth
  o << "<circle cx=\"" << x(60) << "\" cy=\"" << yLevel(10) << "\" r=\"5\" fill=\"none\" "
    << "stroke=\"#c33\"/><circle cx=\"" << x(std::min(minutes, 720.0)) << "\" cy=\"" << yLevel(30)
    << "\" r=\"5\" fill=\"none\" stroke=\"#c33\"/>\n";
  const char* colours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                           "#9467bd", "#8c564b", "#e377c2", "#17becf"};
  int i = 0;
  for (const BalanceRun& r : runs) {
    // Colours repeat from the ninth seed on.
    o << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colours[i++ % 8]
      << "\" points=\"";
    for (const auto& m : r.minutes) o << x(m.minute) << ',' << yLevel(m.level) << ' ';
    o << "\"/>\n";
  }
  // Starts at 1 so that the bar heights never divide by zero when nobody died.
  double most = 1;
  std::vector<double> deaths;
  for (int hr = 1; hr <= hours; ++hr) {
    double d = 0;
    for (const BalanceRun& r : runs) d += Hour(r, hr).deaths;
    deaths.push_back(d / std::max<size_t>(runs.size(), 1));
    most = std::max(most, deaths.back());
  }
  o << "<text x=\"" << left << "\" y=\"" << mid + 30 << "\">deaths per hour (mean of seeds), "
    << "highest " << Num(most) << "</text>\n";
  for (int hr = 1; hr <= hours; ++hr) {
    // The highest bar is at most 480 - 330 - 40 = 110 units tall, which leaves room for the
    // caption above it.
    const double bh = (bottom - mid - 40) * deaths[hr - 1] / most;
    o << "<rect x=\"" << x((hr - 1) * 60.0) + 4 << "\" y=\"" << bottom - bh << "\" width=\""
      << x(60) - x(0) - 8 << "\" height=\"" << bh << "\" fill=\"#c96\"/>\n";
  }
  o << "</svg>\n";
  return o.str();
}

int RunBalanceReport(const BalanceReportOptions& options, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(options.outDir, ec);
  // The runs' saves, logs and records stay out of the output folder.
  const fs::path work = fs::temp_directory_path(ec) / ("velmorra-balance-" + std::to_string(getpid()));
  fs::create_directories(work, ec);
  if (ec) {
    err << "velmorra --balance-report: cannot write into " << options.outDir << '\n';
    return 1;
  }
  // hardware_concurrency may return 0 when the count is unknown; at least one job must run or no
  // seed would start.
  const int jobs = options.jobs > 0 ? options.jobs
                                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Maps each live child to its seed, so that an exit can be reported by seed.
  std::map<pid_t, int> running;
  int next = 1, failed = 0;
  // Fills the free slots, then waits for one child. With 8 seeds and 3 jobs, seeds 1 to 3 start
  // together and each exit lets the next one in.
  while (next <= options.seeds || !running.empty()) {
    while (next <= options.seeds && static_cast<int>(running.size()) < jobs) {
      const pid_t pid = Spawn(options, next, work);
      if (pid < 0) {
        err << "velmorra --balance-report: seed " << next << " could not be started\n";
        ++failed;
      } else {
        running[pid] = next;
      }
      // Advances after a failed start too, so a seed is tried once and the loop ends.
      ++next;
    }
    // Reached when the last starts failed and there is no child left to wait for.
    if (running.empty()) break;
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) break;
    auto it = running.find(done);
    if (it == running.end()) continue;
    // A child killed by a signal has no exit code, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      err << "velmorra --balance-report: seed " << it->second << " ended with status " << status
          << '\n';
      ++failed;
    }
    running.erase(it);
  }
  std::vector<BalanceRun> runs;
  // Read in seed order, not in the order of finishing, so the tables and chart colours stay put
  // between reports. A record that cannot be opened becomes a run without rows.
  for (int s = 1; s <= options.seeds; ++s) {
    std::ifstream in(work / ("seed_" + std::to_string(s) + ".csv"));
    std::stringstream text;
    text << in.rdbuf();
    runs.push_back(ReadBalanceRun(s, text.str()));
  }
  // A started hour gets its own row: 2.5 hours give three.
  const int hours = static_cast<int>(std::ceil(options.hours));
  const std::string csv = BalanceCsv(runs, hours);
  const std::string seeds = BalanceSeedTable(runs);
  std::ofstream(options.outDir / "balance.csv") << csv;
  std::ofstream(options.outDir / "seeds.csv") << seeds;
  std::ofstream(options.outDir / "balance.svg") << BalanceSvg(runs, hours);
  out << "per hour (means over " << runs.size() << " seeds):\n" << csv << "\nper seed:\n" << seeds;
  if (failed == 0) {
    // The work folder goes only when every seed succeeded; otherwise it stays for its logs.
    fs::remove_all(work, ec);
  } else {
    err << "velmorra --balance-report: the runs' logs are in " << work.string() << '\n';
  }
  out << "written: " << (options.outDir / "balance.csv").string() << ", "
      << (options.outDir / "seeds.csv").string() << ", "
      << (options.outDir / "balance.svg").string() << '\n';
  return failed == 0 ? 0 : 1;
}
