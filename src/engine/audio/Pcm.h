#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::audio {

/// Signed 16-bit samples, interleaved when there is more than one channel.
struct PcmClip {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;

  /// Frames (samples per channel).
  std::size_t Frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
  }
  /// Root mean square of the samples in [first, last) frames, as a fraction of full scale.
  float Rms(std::size_t firstFrame = 0, std::size_t lastFrame = SIZE_MAX) const;
};

/// Floats in [-1, 1] (clamped) to a mono clip.
PcmClip ToPcm(const std::vector<float>& mono, int sampleRate);

}  // namespace engine::audio
