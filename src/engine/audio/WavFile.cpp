/*
 * Turns a clip into the bytes of a WAV file and writes them to disk. EncodeWav builds the whole
 * file in memory from the small Put helpers, which append little-endian numbers and four-letter
 * tags, and WriteWav saves that block in one call.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <system_error>

namespace engine::audio {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Byte by byte: g++ 12 at -O3 reports a false overflow for a range insert here.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const PcmClip& clip) {
  const uint32_t channels = static_cast<uint32_t>(clip.channels);
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, static_cast<uint32_t>(clip.sampleRate));
  Put32(out, static_cast<uint32_t>(clip.sampleRate) * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const std::filesystem::path& file, const PcmClip& clip) {
  std::error_code ec;
  // An error here is not checked; a folder that is still missing shows up as a failed open below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::vector<uint8_t> bytes = EncodeWav(clip);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets a late write error reach the result.
  return static_cast<bool>(out.flush());
}

}  // namespace engine::audio
