#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/Pcm.h"

namespace engine::audio {

/// A canonical 16-bit PCM WAV file (RIFF header, "fmt " and "data" chunks).
std::vector<uint8_t> EncodeWav(const PcmClip& clip);
/// Writes the clip as WAV, creating the folder. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const PcmClip& clip);

}  // namespace engine::audio
