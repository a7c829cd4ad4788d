#pragma once

#include <cstdint>
#include <vector>

namespace engine::audio {

/// The few wave shapes of an old sound chip.
enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// One note or sweep. Pitch glides from fromHz to toHz over the tone (evenly in pitch); the
/// level rises over `attack`, decays by exp(-decay * t) and fades out over the last `release`
/// seconds. Noise is a 15-bit shift register clocked at the tone's frequency (higher =
/// brighter hiss), the way the chip made its drums.
struct Tone {
  Wave wave = Wave::Square;
  float start = 0.0f;  ///< seconds into the buffer
  float seconds = 0.1f;
  float fromHz = 440.0f;
  float toHz = 440.0f;
  float volume = 0.5f;
  float duty = 0.5f;  ///< square waves: the high part of a period
  float attack = 0.004f;
  float decay = 0.0f;
  float release = 0.02f;
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
};

/// Adds the tone into `buffer` (mono floats), growing it as needed.
void AddTone(std::vector<float>& buffer, int sampleRate, const Tone& tone);

/// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midiNote);

/// Scales the buffer so its loudest sample reaches `peak` (a silent buffer stays silent).
void Normalise(std::vector<float>& buffer, float peak);

}  // namespace engine::audio
