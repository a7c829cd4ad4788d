/*
 * Measures the loudness of 16-bit clips and converts float buffers into them.
 */
#include "engine/audio/Pcm.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

float PcmClip::Rms(size_t firstFrame, size_t lastFrame) const {
  const size_t ch = static_cast<size_t>(std::max(channels, 1));
  const size_t begin = std::min(firstFrame * ch, samples.size());
  // SIZE_MAX is tested before multiplying, as SIZE_MAX * 2 for stereo would wrap around. Both
  // bounds are then cut to the samples present.
  const size_t end =
      std::min(lastFrame == SIZE_MAX ? samples.size() : lastFrame * ch, samples.size());
  if (end <= begin) return 0.0f;
  double sum = 0.0;
  for (size_t i = begin; i < end; ++i) {
    const double v = samples[i] / 32768.0;
    sum += v * v;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

PcmClip ToPcm(const std::vector<float>& mono, int sampleRate) {
  PcmClip clip;
  clip.sampleRate = sampleRate;
  clip.channels = 1;
  clip.samples.reserve(mono.size());
  for (float v : mono) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    // Scaling by 32767 keeps 1.0 within int16_t; -1.0 becomes -32767, so -32768 is not produced.
    clip.samples.push_back(static_cast<int16_t>(std::lround(c * 32767.0f)));
  }
  return clip;
}

}  // namespace engine::audio
