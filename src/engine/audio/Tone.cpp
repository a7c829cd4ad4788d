/*
 * Renders simple waveforms into a buffer of mono floats. AddTone walks one tone sample by sample,
 * advancing a phase from 0 up to 1 and multiplying the wave shape by the envelope and the volume.
 * Tones add to what the buffer already holds, so overlapping ones can exceed 1.0. Normalise
 * applies one gain to the whole mix, so it belongs after the last AddTone.
 */
#include "engine/audio/Tone.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

constexpr float kTwoPi = 6.28318530718f;

float Shape(Wave wave, float phase, float duty, uint16_t lfsr) {
  switch (wave) {
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5, then falls; phase 0.75 gives 0.
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Noise:
      return (lfsr & 1) ? 1.0f : -1.0f;
  }
  return 0.0f;
}

float Envelope(const Tone& t, float time) {
  float level = t.attack > 0.0f ? std::min(1.0f, time / t.attack) : 1.0f;
  if (t.decay > 0.0f) level *= std::exp(-t.decay * time);
  const float left = t.seconds - time;
  if (t.release > 0.0f && left < t.release) level *= std::max(0.0f, left / t.release);
  return level;
}

}  // namespace

float NoteHz(float midiNote) {
  return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

void AddTone(std::vector<float>& buffer, int sampleRate, const Tone& t) {
  if (t.seconds <= 0.0f || sampleRate <= 0) return;
  const size_t first = static_cast<size_t>(std::lround(t.start * static_cast<float>(sampleRate)));
  const size_t count = static_cast<size_t>(std::lround(t.seconds * static_cast<float>(sampleRate)));
  if (buffer.size() < first + count) buffer.resize(first + count, 0.0f);
  const float rate = static_cast<float>(sampleRate);
  // Octaves between the two pitches: 220 to 880 Hz gives 2, so 24 semitones. The floor of 1 Hz
  // keeps the logarithm finite.
  const float glide = std::log2(std::max(t.toHz, 1.0f) / std::max(t.fromHz, 1.0f));
  float phase = 0.0f;
  // Must not start at zero, because the feedback would then keep it at zero.
  uint16_t lfsr = 1;
  const bool steady = glide == 0.0f && t.vibratoHz <= 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / rate;
    float hz = t.fromHz;
    if (!steady) {
      float semis = glide * 12.0f * (time / t.seconds);
      if (t.vibratoHz > 0.0f) semis += t.vibratoSemitones * std::sin(kTwoPi * t.vibratoHz * time);
      hz = t.fromHz * std::pow(2.0f, semis / 12.0f);
    }
    phase += hz / rate;
    // A loop, since a pitch above the sample rate passes several periods in one sample.
    while (phase >= 1.0f) {
      phase -= 1.0f;
      if (t.wave == Wave::Noise) {
        const uint16_t bit = static_cast<uint16_t>((lfsr ^ (lfsr >> 1)) & 1);
        lfsr = static_cast<uint16_t>((lfsr >> 1) | (bit << 14));
      }
    }
    buffer[first + i] += t.volume * Envelope(t, time) * Shape(t.wave, phase, t.duty, lfsr);
  }
}

void Normalise(std::vector<float>& buffer, float peak) {
  float loudest = 0.0f;
  for (float v : buffer) loudest = std::max(loudest, std::fabs(v));
  // A silent buffer would make the gain a division by zero.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& v : buffer) v *= gain;
}

}  // namespace engine::audio
