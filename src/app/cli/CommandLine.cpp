/*
 * Turns the argument list into a CommandLineResult in one pass from left to right. Flags set a
 * field; options with a value take the next argument through a shared lambda, and numbers and
 * sizes are checked before they are stored. The first problem puts a message in error and ends the
 * pass, leaving the options read so far in place, so callers test error first. The help text is
 * kept by hand beside the parser, so a new option has to be added to both.
 */
#include "app/cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/FloatChars.h"

namespace {

// A year of game time is far beyond any test or soak run; anything larger (or inf) never ends.
constexpr double kMaxSimSeconds = 365.0 * 24 * 3600;

// The parse must end exactly at the end of the text, so "10s" is refused although it starts with a
// number. NaN, infinity and negative values fail too, while 0 passes. `out` may be written even
// when the result is false.
bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FloatFromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0 &&
         out <= kMaxSimSeconds;
}

// Accepts plain decimal digits only: from_chars takes no leading space, plus sign or 0x prefix,
// and no minus for an unsigned type. 18446744073709551615 is the largest seed; one more is out of
// range and fails, as does empty text.
bool ParseSeed(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Expects the arguments without the program name. An option given twice keeps its last value.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  CommandLine& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      // Only the end of the list counts as a missing value. The next argument is taken whatever it
      // looks like, so "--record --headless" names a file "--headless".
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option: with "--seed 7
      // --strict", i goes from 0 to 1 here and the loop goes on at 2.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--strict") {
      o.strict = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--loot-report") {
      o.lootReport = true;
      // Everything after this option belongs to the report's own parser, hence the break out of
      // the loop. In "--seed 5 --loot-report --drops 10" the seed is read here and the report gets
      // "--drops", "10". As the last argument it leaves an empty list.
      o.lootReportArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    } else if (a == "--balance-report") {
      o.balanceReport = true;
      o.balanceReportArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    } else if (a == "--autoplay-record") {
      // On false the lambda has already set the error, so leaving the loop is enough.
      if (!value(v)) break;
      o.autoplayRecord = v;
    } else if (a == "--autoplay-profile") {
      if (!value(v)) break;
      o.autoplayProfile = v;
    } else if (a == "--record") {
      if (!value(v)) break;
      o.record = v;
    } else if (a == "--save-digest") {
      o.saveDigest = true;
    } else if (a == "--replay") {
      if (!value(v)) break;
      o.replay = v;
    } else if (a == "--sim-seconds") {
      double s = 0;
      if (!value(v)) break;
      if (!ParseSeconds(v, s)) {
        r.error = "--sim-seconds needs a number of seconds up to a year (31536000), not \"" +
                  v + "\"";
        break;
      }
      // Zero is stored as a value, which differs from an unset option: the run then ends without
      // advancing instead of playing in real time.
      o.simSeconds = s;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) break;
      if (!ParseSeed(v, s)) {
        r.error = "--seed needs a whole number, not \"" + v + "\"";
        break;
      }
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(v)) break;
      // An empty name is the current folder: the save, the preferences and the log would land
      // wherever the game was started from.
      if (v.empty()) {
        r.error = "--data-dir needs a folder, not an empty name";
        break;
      }
      o.dataDir = v;
    } else if (a == "--content") {
      if (!value(v)) break;
      o.contentDir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) break;
      o.screenshot = v;
    } else if (a == "--ui-shots") {
      if (!value(v)) break;
      o.uiShots = v;
    } else if (a == "--frame-log") {
      if (!value(v)) break;
      o.frameLog = v;
    } else if (a == "--export-art") {
      if (!value(v)) break;
      o.exportArt = v;
    } else if (a == "--diagnostics") {
      o.diagnostics = true;
    } else if (a == "--export-audio") {
      if (!value(v)) break;
      o.exportAudio = v;
    } else if (a == "--window-size") {
      if (!value(v)) break;
      int w = 0, h = 0;
      char x = 0;
      // "1280x720" reads as 1280, 'x', 720 and ends at eof; "1280x720p" leaves the p unread and
      // fails. The stream skips spaces before each part, so "1280 x 720" passes as well. A number
      // too big for int fails the read itself.
      std::istringstream in(v);
      // A phone held sideways is about 2400x1080; far past a desktop screen is a typo.
      if (!(in >> w >> x >> h) || x != 'x' || !in.eof() || w < 320 || h < 240 || w > 7680 ||
          h > 4320) {
        r.error = "--window-size needs WIDTHxHEIGHT between 320x240 and 7680x4320, not \"" + v + "\"";
        break;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--settings") {
      if (!value(v)) break;
      o.settingsFile = v;
    } else {
      // Bare words land here too, and so does "--seed=7", since a value has to be an argument of
      // its own.
      r.error = "unknown option \"" + a + "\"";
      break;
    }
  }
  return r;
}

// The raw string starts right after its opening parenthesis and ends with a newline, so it prints
// without a blank first line or an added line end. Defaults quoted in it, such as 1280x720, are
// copies and must follow the code.
std::string UsageText() {
  return R"(usage: velmorra [options]

  --headless           run without a window (drawing only for --screenshot)
  --screenshot FILE    draw the last frame of the run into FILE (a PNG)
  --window-size WxH    the window (or the headless picture) in pixels, default 1280x720
  --ui-shots DIR       write a picture into DIR the first time each prompt shows (toast,
                       level-up toast, item notice, loading bar, modal box in the language)
  --frame-log FILE     write a CSV line per drawn frame into FILE: seconds since start,
                       frame ms, update ms, draw ms, present ms
  --export-art DIR     write every procedural picture as a PNG into DIR, then exit
  --diagnostics        start with the developer overlay open (F12 toggles it)
  --export-audio DIR   write every synthesised track and sound as a WAV into DIR, then exit
  --sim-seconds N      advance N simulated seconds as fast as possible, then exit
  --data-dir DIR       keep saves, preferences and the log in DIR
  --content DIR        read the game's content (tables, maps, settings) from DIR
  --settings FILE      read the settings from FILE instead of DIR/settings.json
  --seed N             seed the game's random numbers
  --autoplay           the game plays itself: enters "Map0", fights, loots, travels and
                       levels, printing a line every simulated minute and a summary at the
                       end (with --sim-seconds N, default 3600; fixed with --seed)
  --autoplay-record F  with --autoplay: write a CSV line per simulated minute into F
  --autoplay-profile P with --autoplay: "default" (the seasoned player) or "newcomer" (fights
                       by hand, drinks below 30 %, never walks home, buys nothing)
  --record FILE        keep the session's input and frame steps in FILE as it goes (also with
                       --headless, --sim-seconds and --autoplay); see docs/recording.md
  --replay FILE        play a recorded session back on a copy of the saves it started from,
                       at real speed in a window or as fast as possible with --headless, then
                       print the digest of the final save; exit 1 when it differs from the
                       recorded one or the recording is of another version or content
  --save-digest        print the digest of the save records in the data folder (what --replay
                       compares), then exit
  --balance-report ... run the auto-player on several seeds in parallel and sum it up per
                       hour (levels, kills, deaths, gold, best quality, time per map) as a
                       table, CSV and an SVG chart; takes the rest of the line: [--seeds N]
                       [--hours H] [--jobs J] [--out DIR] [--profile P] (defaults 8, 12, one
                       per core, docs/balance, default; the newcomer writes into
                       docs/balance/newcomer)
  --check-content      load and validate all content, print the row count of every sheet,
                       and warn of content the game never reaches (dead content)
  --strict             with --check-content: dead content counts as errors
  --loot-report ...    roll loot through the real drop code and print it beside the drop
                       chances; takes the rest of the line: [--level L] [--drops N]
                       [--seed S] [--gather KIND ID] [--shop LEVEL] (KIND 0 ore, 1 herbs,
                       2 fishing)
  --version            print the version
  --help               print this text
)";
}
