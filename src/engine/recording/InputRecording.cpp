/*
 * Translates a recorded session to lines of text and back. EncodeEvent and DecodeEvent mirror each
 * other: an event is a short kind word followed by its fields in a fixed order, and the decoders
 * insist on the exact word count. HeaderText, FrameText and EndText build the pieces that Text
 * strings together, and Read takes them apart again, first as header lines up to "begin" and then
 * as frames with their events. Typed text and file bytes travel as Base64, so that a space or
 * newline in them cannot split a line.
 */
#include "engine/recording/InputRecording.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The words of a line, split at single spaces.
std::vector<std::string_view> Words(std::string_view line) {
  // The result has at least one entry, even for an empty line, so callers may read w[0]. Two
  // spaces in a row give an empty word between them, which upsets the word count. The words point
  // into the line and must not outlive it.
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i <= line.size()) {
    const size_t space = line.find(' ', i);
    const size_t end = space == std::string_view::npos ? line.size() : space;
    out.push_back(line.substr(i, end - i));
    if (space == std::string_view::npos) break;
    i = space + 1;
  }
  return out;
}

// The whole word must be a number that fits T: "12x" stops early, an empty word has no digits, and
// "-1" fails for an unsigned T.
template <typename T>
bool Int(std::string_view word, T& out) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// strtof rather than from_chars: every standard library the game is built with has it.
bool Float(std::string_view word, float& out) {
  // strtof needs a terminated string, which a view into a line is not, hence the copy; at most 40
  // characters leaves room for the zero in text.
  if (word.empty() || word.size() > 40) return false;
  char text[48];
  std::memcpy(text, word.data(), word.size());
  text[word.size()] = '\0';
  char* end = nullptr;
  out = std::strtof(text, &end);
  return end == text + word.size();
}

bool Double(std::string_view word, double& out) {
  if (word.empty() || word.size() > 40) return false;
  char text[48];
  std::memcpy(text, word.data(), word.size());
  text[word.size()] = '\0';
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end == text + word.size();
}

std::string Join(std::initializer_list<std::string> words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

std::string N(long long v) {
  return std::to_string(v);
}

// "-" is not a Base64 character, so it can mark empty text and still give the reader a word to
// count.
std::string TextWord(const char* text) {
  const std::string b64 = Base64Encode(text);
  return b64.empty() ? "-" : b64;
}

bool ReadText(std::string_view word, char* dest, size_t capacity) {
  std::string text;
  if (word != "-" && !Base64Decode(word, text)) return false;
  // Leaves room for the terminating zero: a 32-byte field takes 31 bytes of text and refuses 32.
  if (text.size() >= capacity) return false;
  std::memcpy(dest, text.data(), text.size());
  dest[text.size()] = '\0';
  return true;
}

std::string Finger(const char* kind, const SDL_TouchFingerEvent& f) {
  return Join({kind, N(static_cast<long long>(f.fingerId)), ExactFloat(f.x), ExactFloat(f.y),
               ExactFloat(f.dx), ExactFloat(f.dy), ExactFloat(f.pressure)});
}

// "kd 4 97 0 0" gives scancode 4, sym 97, no modifiers and no repeat. A "ku" line has no repeat
// word, so it needs four words rather than five.
bool DecodeKey(const std::vector<std::string_view>& w, bool down, SDL_Event& e) {
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  int scancode = 0, sym = 0, mod = 0, repeat = 0;
  if (w.size() != (down ? 5u : 4u) || !Int(w[1], scancode) || !Int(w[2], sym) ||
      !Int(w[3], mod) || (down && !Int(w[4], repeat))) {
    return false;
  }
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return false;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  e.key.keysym.sym = sym;
  e.key.keysym.mod = static_cast<Uint16>(mod);
  e.key.repeat = static_cast<Uint8>(repeat != 0);
  return true;
}

// The short locals change meaning with the kind. "mm 10 20 0 1 3 -2" is position 10,20, not from
// touch, button state 1 and a relative move of 3,-2.
bool DecodeMouse(const std::vector<std::string_view>& w, std::string_view kind, SDL_Event& e) {
  int a = 0, b = 0, c = 0, d = 0, touch = 0;
  if (kind == "mm") {
    int state = 0;
    if (w.size() != 7 || !Int(w[1], a) || !Int(w[2], b) || !Int(w[3], touch) ||
        !Int(w[4], state) || !Int(w[5], c) || !Int(w[6], d)) {
      return false;
    }
    e.type = SDL_MOUSEMOTION;
    e.motion.x = a, e.motion.y = b, e.motion.xrel = c, e.motion.yrel = d;
    e.motion.state = static_cast<Uint32>(state);
    // The line only says whether the mouse event came from touch, so any real mouse comes back as
    // device 0.
    e.motion.which = touch ? SDL_TOUCH_MOUSEID : 0;
    return true;
  }
  if (kind == "mw") {
    if (w.size() != 4 || !Int(w[1], a) || !Int(w[2], b) || !Int(w[3], c)) return false;
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = a, e.wheel.y = b;
    e.wheel.direction = c ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return true;
  }
  if (w.size() != 6 || !Int(w[1], a) || !Int(w[2], b) || !Int(w[3], c) || !Int(w[4], d) ||
      !Int(w[5], touch)) {
    return false;
  }
  const bool down = kind == "md";
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.button = static_cast<Uint8>(a);
  e.button.x = b, e.button.y = c;
  e.button.clicks = static_cast<Uint8>(d);
  e.button.which = touch ? SDL_TOUCH_MOUSEID : 0;
  return true;
}

bool DecodeFinger(const std::vector<std::string_view>& w, std::string_view kind, SDL_Event& e) {
  long long id = 0;
  float v[5];
  if (w.size() != 7 || !Int(w[1], id)) return false;
  for (int i = 0; i < 5; ++i) {
    if (!Float(w[2 + i], v[i])) return false;
  }
  e.type = kind == "td" ? SDL_FINGERDOWN : kind == "tm" ? SDL_FINGERMOTION : SDL_FINGERUP;
  e.tfinger.fingerId = id;
  e.tfinger.x = v[0], e.tfinger.y = v[1], e.tfinger.dx = v[2], e.tfinger.dy = v[3];
  e.tfinger.pressure = v[4];
  return true;
}

bool DecodePad(const std::vector<std::string_view>& w, std::string_view kind, SDL_Event& e) {
  int a = 0, b = 0;
  if (kind == "pa") {
    // The range is that of Sint16; unchecked, 40000 would wrap to -25536 in the cast.
    if (w.size() != 3 || !Int(w[1], a) || !Int(w[2], b) || b < -32768 || b > 32767) return false;
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(b);
    return true;
  }
  // The other pad kinds carry one number: a button, or for "ca" and "cr" the device. Axis and
  // button lines do not name their controller, so `which` stays 0 there.
  if (w.size() != 2 || !Int(w[1], a)) return false;
  if (kind == "pd" || kind == "pu") {
    e.type = kind == "pd" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(a);
    e.cbutton.state = kind == "pd" ? SDL_PRESSED : SDL_RELEASED;
  } else {
    e.type = kind == "ca" ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = a;
  }
  return true;
}

}  // namespace

// Nine significant digits are enough to tell any two floats apart, and %g drops trailing zeros:
// 0.5f gives "0.5" and 0.1f gives "0.100000001".
std::string ExactFloat(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // A group of n bytes yields n + 1 characters and then padding. "Hi" makes v 0x486900, whose
    // first six-bit parts 18, 6 and 36 become "SGk", and "=" fills the fourth place.
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// Strict about form: the length is a multiple of four, and "=" may stand only in the last two
// places of the final group, with nothing but "=" after it. On failure `out` may hold the groups
// read so far, so callers must look at the result.
bool Base64Decode(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int d = 0;
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
      } else if (pad > 0) {
        return false;
      } else if (const char* p = std::strchr(kAlphabet, c); p && c != '\0') {
        // The test for a zero character is needed because strchr also finds the terminator, which
        // would give 64.
        d = static_cast<int>(p - kAlphabet);
      } else {
        return false;
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out += static_cast<char>((v >> 16) & 255);
    if (pad < 2) out += static_cast<char>((v >> 8) & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return true;
}

// Each case must list its words in the order and number that DecodeEvent expects. A kind added
// here needs a branch there as well, or Read rejects the recording.
std::string EncodeEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return "q";
    case SDL_WINDOWEVENT:
      return Join({"w", N(e.window.event), N(e.window.data1), N(e.window.data2)});
    case SDL_KEYDOWN:
      return Join({"kd", N(e.key.keysym.scancode), N(e.key.keysym.sym), N(e.key.keysym.mod),
                   N(e.key.repeat)});
    case SDL_KEYUP:
      return Join({"ku", N(e.key.keysym.scancode), N(e.key.keysym.sym), N(e.key.keysym.mod)});
    case SDL_TEXTINPUT:
      return Join({"ti", TextWord(e.text.text)});
    case SDL_TEXTEDITING:
      return Join({"te", N(e.edit.start), N(e.edit.length), TextWord(e.edit.text)});
    case SDL_MOUSEMOTION:
      return Join({"mm", N(e.motion.x), N(e.motion.y), N(e.motion.which == SDL_TOUCH_MOUSEID),
                   N(e.motion.state), N(e.motion.xrel), N(e.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Join({e.type == SDL_MOUSEBUTTONDOWN ? "md" : "mu", N(e.button.button),
                   N(e.button.x), N(e.button.y), N(e.button.clicks),
                   N(e.button.which == SDL_TOUCH_MOUSEID)});
    case SDL_MOUSEWHEEL:
      return Join({"mw", N(e.wheel.x), N(e.wheel.y),
                   N(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)});
    case SDL_FINGERDOWN:
      return Finger("td", e.tfinger);
    case SDL_FINGERMOTION:
      return Finger("tm", e.tfinger);
    case SDL_FINGERUP:
      return Finger("tu", e.tfinger);
    case SDL_CONTROLLERAXISMOTION:
      return Join({"pa", N(e.caxis.axis), N(e.caxis.value)});
    case SDL_CONTROLLERBUTTONDOWN:
      return Join({"pd", N(e.cbutton.button)});
    case SDL_CONTROLLERBUTTONUP:
      return Join({"pu", N(e.cbutton.button)});
    case SDL_CONTROLLERDEVICEADDED:
      return Join({"ca", N(e.cdevice.which)});
    case SDL_CONTROLLERDEVICEREMOVED:
      return Join({"cr", N(e.cdevice.which)});
    default:
      return {};
  }
}

bool DecodeEvent(std::string_view line, SDL_Event& e) {
  // Fields that the line does not carry, such as timestamps and window ids, stay zero. When the
  // result is false, e may be partly filled.
  e = SDL_Event{};
  const std::vector<std::string_view> w = Words(line);
  const std::string_view kind = w[0];
  if (kind == "q") {
    e.type = SDL_QUIT;
    return w.size() == 1;
  }
  if (kind == "w") {
    int ev = 0;
    e.type = SDL_WINDOWEVENT;
    if (w.size() != 4 || !Int(w[1], ev) || !Int(w[2], e.window.data1) ||
        !Int(w[3], e.window.data2)) {
      return false;
    }
    e.window.event = static_cast<Uint8>(ev);
    return true;
  }
  if (kind == "kd" || kind == "ku") return DecodeKey(w, kind == "kd", e);
  if (kind == "ti") {
    e.type = SDL_TEXTINPUT;
    return w.size() == 2 && ReadText(w[1], e.text.text, sizeof e.text.text);
  }
  if (kind == "te") {
    e.type = SDL_TEXTEDITING;
    return w.size() == 4 && Int(w[1], e.edit.start) && Int(w[2], e.edit.length) &&
           ReadText(w[3], e.edit.text, sizeof e.edit.text);
  }
  if (kind == "mm" || kind == "md" || kind == "mu" || kind == "mw") return DecodeMouse(w, kind, e);
  if (kind == "td" || kind == "tm" || kind == "tu") return DecodeFinger(w, kind, e);
  if (kind == "pa" || kind == "pd" || kind == "pu" || kind == "ca" || kind == "cr")
    return DecodePad(w, kind, e);
  return false;
}

// Read wants the magic line first and "begin" last; the lines between may come in any order, and
// those left out keep the reader's defaults. Values are written as they are and read back by
// splitting at spaces, so the version, digest, mode, font and file names must be single words.
std::string InputRecording::HeaderText() const {
  std::ostringstream out;
  out << kMagic << ' ' << kFormat << '\n';
  out << "version " << version << '\n';
  out << "content " << contentDigest << '\n';
  out << "seed " << seed << '\n';
  out << "mode " << mode << '\n';
  if (mode == "autoplay") out << "seconds " << seconds << '\n';
  out << "view " << viewW << ' ' << viewH << '\n';
  out << "picture " << (picture ? 1 : 0) << '\n';
  if (!font.empty()) out << "font " << font << '\n';
  if (droppedFrames > 0) out << "dropped " << droppedFrames << '\n';
  // Empty bytes leave a trailing space, which Words turns into a third, empty word, so an empty
  // file still reads back.
  for (const File& f : files) out << "file " << f.name << ' ' << Base64Encode(f.bytes) << '\n';
  out << "begin\n";
  return out.str();
}

// A step of 0.5 with a new view of 800 by 600 and a quit event gives the lines "f 0.5", "s 800
// 600" and "q".
std::string InputRecording::FrameText(const Frame& frame) {
  std::string out = "f " + ExactFloat(frame.dt) + '\n';
  if (frame.view)
    out += "s " + N(frame.view->first) + ' ' + N(frame.view->second) + '\n';
  for (const std::string& e : frame.events) out += e + '\n';
  return out;
}

std::string InputRecording::EndText(const std::string& digest, bool stillRunning) {
  return (stillRunning ? "stop " : "end ") + digest + '\n';
}

std::string InputRecording::Text() const {
  std::string out = HeaderText();
  for (const Frame& f : frames) out += FrameText(f);
  if (endDigest) out += EndText(*endDigest, stillRunning);
  return out;
}

namespace {

/// One header line into `r`; false with `error` set when it is wrong.
bool ReadHeaderLine(const std::vector<std::string_view>& w, InputRecording& r,
                    std::string& error) {
  // An unknown key or a wrong number of words ends in the last branch and fails. A repeated key
  // overwrites the earlier value, except "file", which adds an entry.
  const std::string_view key = w[0];
  bool ok = true;
  if (key == "version" && w.size() == 2) {
    r.version = w[1];
  } else if (key == "content" && w.size() == 2) {
    r.contentDigest = w[1];
  } else if (key == "seed" && w.size() == 2) {
    ok = Int(w[1], r.seed);
  } else if (key == "mode" && w.size() == 2) {
    r.mode = w[1];
    ok = r.mode == "play" || r.mode == "sim" || r.mode == "autoplay";
  } else if (key == "seconds" && w.size() == 2) {
    ok = Double(w[1], r.seconds) && r.seconds >= 0;
  } else if (key == "view" && w.size() == 3) {
    ok = Int(w[1], r.viewW) && Int(w[2], r.viewH) && r.viewW > 0 && r.viewH > 0;
  } else if (key == "picture" && w.size() == 2) {
    r.picture = w[1] == "1";
    ok = r.picture || w[1] == "0";
  } else if (key == "font" && w.size() == 2) {
    r.font = w[1];
  } else if (key == "dropped" && w.size() == 2) {
    ok = Int(w[1], r.droppedFrames);
  } else if (key == "file" && w.size() == 3) {
    InputRecording::File f;
    f.name = w[1];
    // Only plain names inside the data folder: a recording is a file from someone else.
    ok = !f.name.empty() && f.name.find_first_of("/\\") == std::string::npos &&
         f.name[0] != '.' && Base64Decode(w[2], f.bytes);
    if (ok) r.files.push_back(std::move(f));
  } else {
    ok = false;
  }
  if (!ok) error = "a header line cannot be read: \"" + std::string(key) + " ...\"";
  return ok;
}

}  // namespace

// A file cut off in its body still reads, with endDigest unset, while one cut off in its header is
// refused.
std::optional<InputRecording> InputRecording::Read(std::istream& in, std::string& error) {
  InputRecording r;
  std::string line;
  int lineNo = 0;
  bool body = false;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // getline sets eof only when it runs out before a newline. Without this check, "f 0.016" cut
    // to "f 0.01" would pass as a valid but wrong step.
    if (in.eof()) break;  // no newline: the session stopped while writing this line
    if (lineNo == 1) {
      if (line != std::string(kMagic) + ' ' + std::to_string(kFormat))
        return fail("not a recording of this game (or of another format)");
      continue;
    }
    const std::vector<std::string_view> w = Words(line);
    if (!body) {
      if (line == "begin") {
        body = true;
      } else if (!ReadHeaderLine(w, r, error)) {
        return fail(error);
      }
      continue;
    }
    if (w[0] == "f" && w.size() == 2) {
      Frame f;
      // The negated comparison also refuses NaN, which strtof accepts as text, and the upper limit
      // refuses infinity.
      if (!Float(w[1], f.dt) || !(f.dt >= 0.0f) || f.dt > 3600.0f) return fail("a bad time step");
      r.frames.push_back(std::move(f));
    } else if ((w[0] == "end" || w[0] == "stop") && w.size() == 2) {
      r.endDigest = std::string(w[1]);
      r.stillRunning = w[0] == "stop";
      break;
    } else if (r.frames.empty()) {
      // View sizes and events attach to frames.back(), which needs a frame to exist.
      return fail("an event before the first frame");
    } else if (w[0] == "s" && w.size() == 3) {
      int vw = 0, vh = 0;
      if (!Int(w[1], vw) || !Int(w[2], vh) || vw <= 0 || vh <= 0) return fail("a bad view size");
      r.frames.back().view = std::make_pair(vw, vh);
    } else {
      SDL_Event e;
      if (!DecodeEvent(line, e)) return fail("an event that cannot be read: \"" + line + "\"");
      // Decoding served as a check; the frame keeps the text itself, so writing it out again gives
      // the same line.
      r.frames.back().events.push_back(line);
    }
  }
  if (lineNo == 0) return fail("the file is empty");
  if (!body) return fail("the header has no end (\"begin\")");
  return r;
}

}  // namespace engine
