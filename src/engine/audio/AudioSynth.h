#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine::audio {

/// Sample rate of everything the engine synthesises.
constexpr int kSynthRate = 22050;

/// Music paths begin with "Music/"; they loop.
bool IsMusicPath(std::string_view path);

/// The clip the engine makes for a resource path when no file exists: a looping chiptune
/// piece for music (the number at the end of the path picks its style, so "Music/BGM/bgm_01"
/// to "bgm_11" are eleven different pieces), otherwise a short effect chosen by the path's
/// last word (see EffectKindForName). Deterministic: the same path gives the same samples.
PcmClip SynthesizeClip(std::string_view path);

/// The file that overrides a path: `<root>/<path>.ogg`, else `.wav`, else none.
std::optional<std::filesystem::path> FindAudioFile(const std::filesystem::path& root,
                                                   std::string_view path);

/// Writes the synthesised clip of every path as `<dir>/<path>.wav` (the layout of the audio
/// folder, so a composer can start from them); returns how many were written.
int ExportAudio(const std::vector<std::string>& paths, const std::filesystem::path& dir);

}  // namespace engine::audio
