#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Pcm.h"
#include "engine/audio/Tone.h"

namespace engine::audio {

/// One note of a voice, on the sequencer's grid of sixteenth steps.
struct ChipNote {
  int step = 0;
  int length = 1;       ///< steps
  float pitch = 60.0f;  ///< MIDI note number
  float velocity = 1.0f;
};

/// A melodic voice: one wave shape playing its notes.
struct ChipVoice {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  float volume = 0.3f;
  float gate = 0.85f;  ///< part of a note's length that sounds
  float decay = 0.0f;
  bool vibrato = false;  ///< long notes waver a little
  std::vector<ChipNote> notes;
};

enum class Drum { Kick, Snare, Hat };

struct ChipHit {
  int step = 0;
  Drum drum = Drum::Hat;
  float velocity = 1.0f;
};

/// A looping piece: voices and drums on a grid of `steps` sixteenth steps.
struct ChipSong {
  float bpm = 120.0f;
  int steps = 256;
  std::vector<ChipVoice> voices;
  std::vector<ChipHit> drums;

  float StepSeconds() const { return 60.0f / bpm / 4.0f; }
  float Seconds() const { return StepSeconds() * static_cast<float>(steps); }
};

/// How many distinct styles ComposeSong knows; numbers beyond wrap around with other tunes.
constexpr int kChipStyles = 11;

/// Writes a piece in the style of `number` (1..11 each their own tempo, key, scale, chords,
/// bass and drums): sixteen bars in the form A A' B A with a melody drawn from `seed`. The
/// same arguments always give the same piece.
ChipSong ComposeSong(int number, uint32_t seed);

/// Renders the piece to mono PCM that loops without a seam: sound that rings past the end
/// is folded back onto the beginning.
PcmClip RenderSong(const ChipSong& song, int sampleRate);

}  // namespace engine::audio
