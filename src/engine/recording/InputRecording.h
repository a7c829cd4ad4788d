#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A recorded session: what the game started from, then every frame's time step with the
/// input events it took in. A text file of lines (docs/recording.md): the header, "begin",
/// one "f <dt>" line per frame followed by its events, and "end <digest>" when the session
/// ended cleanly. Written as the session goes, so a killed session leaves whole frames.
struct InputRecording {
  static constexpr const char* kMagic = "VELMORRA-RECORDING";
  static constexpr int kFormat = 1;

  struct File {
    std::string name;   ///< where it goes, relative to the data folder ("save.db")
    std::string bytes;  ///< its content at the start of the session
  };
  struct Frame {
    float dt = 0.0f;
    /// The view size the game saw in this frame, when it changed since the frame before.
    std::optional<std::pair<int, int>> view;
    std::vector<std::string> events;  ///< encoded events (EncodeEvent), in arrival order
  };

  std::string version;        ///< the game's version
  std::string contentDigest;  ///< SHA-256 of the content the game ran on (hex)
  uint64_t seed = 1;
  /// "play" (real time, ends with the save on quit), "sim" (simulated seconds) or "autoplay"
  /// (the auto-player drives the game; the frames only show how far it went)
  std::string mode = "play";
  double seconds = 0.0;       ///< the auto-player's simulated seconds
  int viewW = 1280, viewH = 720;
  /// Whether the session drew (a window or a picture in memory): its text was measured by
  /// the font, and a replay needs the same.
  bool picture = true;
  /// The font file it measured text with (its name), when it drew.
  std::string font;
  std::vector<File> files;
  std::vector<Frame> frames;
  std::optional<std::string> endDigest;  ///< absent when the session did not end cleanly
  /// The digest was taken while the session went on ("stop" instead of "end": the
  /// diagnostics' recording of a session so far), so the replay does not quit at the end.
  bool stillRunning = false;
  /// Frames dropped from the front of a kept window (the console's recording), 0 for a whole
  /// session.
  uint64_t droppedFrames = 0;

  /// The header lines up to and including "begin".
  std::string HeaderText() const;
  /// One frame's lines.
  static std::string FrameText(const Frame& frame);
  static std::string EndText(const std::string& digest, bool stillRunning = false);
  /// The whole file.
  std::string Text() const;

  /// Reads a recording; nullopt with `error` set when it is not one. A last line without its
  /// newline (a session killed mid-write) is ignored, as is a missing "end".
  static std::optional<InputRecording> Read(std::istream& in, std::string& error);
};

/// One event as a line of the recording ("kd 4 97 0 0"), or empty for the kinds the game
/// never reads.
std::string EncodeEvent(const SDL_Event& e);
/// The event of a line; false when the line is not one.
bool DecodeEvent(std::string_view line, SDL_Event& out);

std::string Base64Encode(std::string_view bytes);
/// False when `text` is not Base64.
bool Base64Decode(std::string_view text, std::string& out);

/// A float as text that reads back to exactly the same float.
std::string ExactFloat(float value);

}  // namespace engine
