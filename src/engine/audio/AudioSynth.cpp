/*
 * Turns a resource path into sound. A hash of the path seeds the synthesis, and the path's prefix
 * decides whether that seed goes to the song composer or to the effect recipes. The file lookup
 * stands apart: synthesis never consults it, so a caller that wants files to win must ask it
 * first.
 */
#include "engine/audio/AudioSynth.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/audio/ChipSequencer.h"
#include "engine/audio/SoundEffects.h"
#include "engine/audio/WavFile.h"

namespace engine::audio {
namespace {

uint32_t PathSeed(std::string_view path) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : path) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

/// The number the path ends with, if any ("bgm_07" -> 7).
std::optional<int> TrailingNumber(std::string_view path) {
  size_t begin = path.size();
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(path[begin - 1]))) --begin;
  // More than six digits counts as no number, which keeps std::stoi within int: "bgm_999999" gives
  // 999999, a seventh digit gives nullopt.
  if (begin == path.size() || path.size() - begin > 6) return std::nullopt;
  return std::stoi(std::string(path.substr(begin)));
}

}  // namespace

bool IsMusicPath(std::string_view path) {
  return path.substr(0, 6) == "Music/";
}

PcmClip SynthesizeClip(std::string_view path) {
  const uint32_t seed = PathSeed(path);
  if (IsMusicPath(path)) {
    // Without a number the seed picks one: seed % 11 is 0 to 10, so the fallback is 1 to 11.
    const int number = TrailingNumber(path).value_or(static_cast<int>(seed % kChipStyles) + 1);
    return RenderSong(ComposeSong(number, seed), kSynthRate);
  }
  return SynthesizeEffect(EffectKindForName(path), seed, kSynthRate);
}

std::optional<std::filesystem::path> FindAudioFile(const std::filesystem::path& root,
                                                   std::string_view path) {
  if (root.empty() || path.empty()) return std::nullopt;
  for (const char* ext : {".ogg", ".wav"}) {
    std::filesystem::path file = root / (std::string(path) + ext);
    std::error_code ec;
    // The error_code overload returns false on trouble instead of throwing, so an unreadable
    // folder counts as no file.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

int ExportAudio(const std::vector<std::string>& paths, const std::filesystem::path& dir) {
  int written = 0;
  for (const std::string& path : paths) {
    const std::filesystem::path file = dir / (path + ".wav");
    if (WriteWav(file, SynthesizeClip(path))) {
      ++written;
    } else {
      Log::Error("cannot write " + file.string());
    }
  }
  Log::Info("audio export: " + std::to_string(written) + " clips in " + dir.string());
  return written;
}

}  // namespace engine::audio
