/*
 * Composes a looping piece from a style number and a seed, then renders it to samples. Composition
 * works in scale degrees: the style gives each bar a chord, the melody wanders around it, and bass
 * and arpeggio follow the same chords. Degrees become MIDI pitches as notes are stored; rendering
 * turns steps into seconds and mixes the notes into one buffer. The random draws come in a fixed
 * order, which makes a seed reproducible.
 */
#include "engine/audio/ChipSequencer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace engine::audio {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kPhrygian{0, 1, 3, 5, 7, 8, 10};
constexpr Scale kLydian{0, 2, 4, 6, 7, 9, 11};
constexpr Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

enum class Bass { Eighths, RootFifth, Octaves, Walk };

// One row per piece. Drum lines are one bar of sixteenths: 'x' loud, 'o' soft, '.' rest.
struct Style {
  float bpm;
  int root;  // MIDI note of the key's tonic, melody octave
  const Scale* scale;
  // Degrees count from 0, so {0, 4, 5, 3} means chords on the first, fifth, sixth and fourth notes
  // of the scale.
  std::array<int, 4> chordsA;  // scale degrees, one chord a bar
  std::array<int, 4> chordsB;
  Bass bass;
  float leadDuty;
  bool arpeggio;
  std::string_view kick, snare, hat;
};

// clang-format off
constexpr std::array<Style, kChipStyles> kStyles{{
    {112, 72, &kMajor, {0, 4, 5, 3}, {3, 4, 0, 0}, Bass::RootFifth, 0.5f, true,
     "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x."},
    {132, 74, &kDorian, {0, 3, 0, 6}, {2, 3, 4, 4}, Bass::Eighths, 0.25f, false,
     "x.....x...x.....", "....x.......x..o", "..x...x...x...x."},
    {96, 69, &kMinor, {0, 5, 2, 6}, {3, 4, 0, 4}, Bass::Walk, 0.5f, true,
     "x.........x.....", "........x.......", "x...x...x...x..."},
    {84, 64, &kPhrygian, {0, 1, 0, 6}, {3, 1, 4, 0}, Bass::RootFifth, 0.125f, false,
     "x...............", "............x...", "..o...o...o...o."},
    {156, 76, &kHarmonicMinor, {0, 5, 3, 4}, {0, 3, 4, 4}, Bass::Octaves, 0.25f, true,
     "x...x...x...x...", "....x.......x.xo", "xxxxxxxxxxxxxxxx"},
    {104, 67, &kMixolydian, {0, 6, 3, 0}, {3, 3, 6, 4}, Bass::Eighths, 0.5f, false,
     "x..x..x...x.....", "....x.......x...", "x.o.x.o.x.o.x.o."},
    {90, 77, &kLydian, {0, 1, 0, 4}, {5, 1, 3, 4}, Bass::Walk, 0.125f, true,
     "x.......x.......", "............x...", "....x.......x..."},
    {120, 72, &kMinor, {0, 5, 6, 4}, {3, 6, 4, 4}, Bass::RootFifth, 0.25f, true,
     "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."},
    {100, 70, &kMajor, {0, 2, 3, 4}, {5, 3, 1, 4}, Bass::Walk, 0.5f, false,
     "x.....x.........", "....x.......x...", "x..x..x..x..x..x"},
    {76, 71, &kMinor, {0, 3, 5, 4}, {5, 3, 6, 4}, Bass::RootFifth, 0.25f, true,
     "x...............", "........x.......", "x...x...x...x..."},
    {144, 67, &kMinor, {0, 6, 5, 4}, {3, 4, 5, 4}, Bass::Octaves, 0.5f, true,
     "x.x...x.x.x...x.", "....x.......x...", "x.xxx.xxx.xxx.xx"},
}};
// clang-format on

// Rhythms of one melody bar: 'x' starts a note.
constexpr std::array<std::string_view, 6> kRhythms{
    "x...x...x.x.x...", "x.x.x...x...x...", "x..x..x.x...x...",
    "x...x.x.x...x.x.", "x.......x.x.x.x.", "x.x.x.x.x...x...",
};

constexpr int kBarSteps = 16;
constexpr int kBars = 16;

/// Small deterministic generator of the composer's choices (independent of the game's).
class Dice {
 public:
  // The shifts and xors in Next can never leave a state of 0, so a zero seed is replaced by a
  // nonzero constant.
  explicit Dice(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

 private:
  uint32_t state_;
};

float DegreePitch(const Style& s, int degree, int octaveShift) {
  // Integer division rounds toward zero, so negative degrees are shifted by 6 to round down.
  // Degree -1 gives octave -1 and index 6: with root 72 in major that is 72 - 12 + 11 = 71, just
  // below the tonic.
  const int octave = (degree >= 0 ? degree / 7 : (degree - 6) / 7) + octaveShift;
  const int index = ((degree % 7) + 7) % 7;
  return static_cast<float>(s.root + 12 * octave + (*s.scale)[static_cast<size_t>(index)]);
}

int ChordOf(const Style& s, int bar) {
  const int inPhrase = bar % 4;
  return (bar / 4 == 2 ? s.chordsB : s.chordsA)[static_cast<size_t>(inPhrase)];
}

/// The nearest tone of the bar's chord (root, third, fifth) to `from`.
int NearestChordTone(int chord, int from) {
  int best = chord;
  for (int octave = -1; octave <= 2; ++octave) {
    for (int t : {0, 2, 4}) {
      const int d = chord + t + 7 * octave;
      // The strict comparison keeps the first of two equally near tones: for chord 0 and from 3,
      // degrees 2 and 4 are both one away, and 2 wins.
      if (std::abs(d - from) < std::abs(best - from)) best = d;
    }
  }
  return best;
}

/// Four bars of melody starting at `firstBar`, onsets from the chosen rhythms.
std::vector<ChipNote> Phrase(const Style& s, int firstBar, Dice& dice, int& degree) {
  std::vector<int> onsets;
  // One rhythm serves the first three bars, the other the fourth. Adding or reordering draws here
  // changes the tune a seed gives.
  const int rhythmA = dice.Below(static_cast<int>(kRhythms.size()));
  const int rhythmB = dice.Below(static_cast<int>(kRhythms.size()));
  for (int b = 0; b < 4; ++b) {
    const std::string_view r = kRhythms[static_cast<size_t>(b == 3 ? rhythmB : rhythmA)];
    for (int i = 0; i < kBarSteps; ++i) {
      if (r[static_cast<size_t>(i)] == 'x') onsets.push_back((firstBar + b) * kBarSteps + i);
    }
  }
  std::vector<ChipNote> notes;
  for (size_t i = 0; i < onsets.size(); ++i) {
    const int step = onsets[i];
    // A note runs to the next onset, the last one to the end of the phrase. The cap of 8 steps
    // below would leave a rest in a longer gap; the present rhythms reach 8 at most.
    const int next = i + 1 < onsets.size() ? onsets[i + 1] : (firstBar + 4) * kBarSteps;
    const int chord = ChordOf(s, step / kBarSteps);
    // The closing note settles on the chord tone nearest the previous degree. Notes on a beat
    // (every 4 steps) wander by -2 to 2 and then snap to the chord, while those between beats
    // wander without snapping.
    if (i + 1 == onsets.size()) {
      degree = NearestChordTone(chord, degree);
    } else if (step % 4 == 0) {
      degree = NearestChordTone(chord, degree + dice.Below(5) - 2);
    } else {
      degree += dice.Below(5) - 2;
    }
    // The limits bound the melody's range: with root 72 in major, -3 is pitch 67 and 10 is pitch
    // 89. As degree is a reference, the next phrase carries on from here.
    degree = std::clamp(degree, -3, 10);
    notes.push_back(
        {step, std::min(next - step, 8), DegreePitch(s, degree, 0), step % 8 == 0 ? 1.0f : 0.8f});
  }
  return notes;
}

ChipVoice Lead(const Style& s, uint32_t seed) {
  ChipVoice lead{Wave::Square, s.leadDuty, 0.32f, 0.85f, 0.6f, true, {}};
  Dice dice(seed);
  int degree = 2;
  const std::vector<ChipNote> a = Phrase(s, 0, dice, degree);
  // Just the last bar of this phrase is kept, but all of it must be composed: its draws and final
  // degree decide how the phrase after it begins.
  std::vector<ChipNote> variation = Phrase(s, 4, dice, degree);
  const std::vector<ChipNote> b = Phrase(s, 8, dice, degree);
  // A' repeats A and answers it differently in its last bar; the last phrase is A again.
  for (const ChipNote& n : a) {
    lead.notes.push_back(n);
    // Bars 0 to 2 return as bars 4 to 6, leaving bar 7 to the variation. The list is therefore not
    // in step order, which rendering allows because it places each note by its own step.
    if (n.step < 3 * kBarSteps)
      lead.notes.push_back({n.step + 4 * kBarSteps, n.length, n.pitch, n.velocity});
  }
  for (const ChipNote& n : variation) {
    if (n.step >= 7 * kBarSteps) lead.notes.push_back(n);
  }
  for (const ChipNote& n : b) lead.notes.push_back(n);
  for (const ChipNote& n : a)
    lead.notes.push_back({n.step + 12 * kBarSteps, n.length, n.pitch, n.velocity});
  return lead;
}

ChipVoice BassLine(const Style& s) {
  ChipVoice bass{Wave::Triangle, 0.5f, 0.5f, 0.9f, 0.0f, false, {}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = ChordOf(s, bar);
    // Third and fifth are counted in scale degrees, so the key decides whether a chord is major or
    // minor. Chord 5 in major with root 72 gives 57, 60 and 64 for root, third and fifth: a minor
    // chord.
    const float root = DegreePitch(s, c, -2);
    const float fifth = DegreePitch(s, c + 4, -2);
    const float third = DegreePitch(s, c + 2, -2);
    const int at = bar * kBarSteps;
    switch (s.bass) {
      case Bass::Eighths:
        for (int i = 0; i < kBarSteps; i += 2)
          bass.notes.push_back({at + i, 2, root, i % 4 ? 0.8f : 1.0f});
        break;
      case Bass::RootFifth:
        bass.notes.push_back({at, 6, root, 1.0f});
        bass.notes.push_back({at + 8, 6, fifth, 0.9f});
        break;
      case Bass::Octaves:
        for (int i = 0; i < kBarSteps; i += 2)
          bass.notes.push_back({at + i, 2, i % 4 ? root + 12 : root, 1.0f});
        break;
      case Bass::Walk: {
        const float walk[4] = {root, third, fifth, third};
        for (int i = 0; i < 4; ++i) bass.notes.push_back({at + 4 * i, 4, walk[i], 1.0f});
        break;
      }
    }
  }
  return bass;
}

ChipVoice Arpeggio(const Style& s) {
  ChipVoice arp{Wave::Square, 0.125f, 0.12f, 0.6f, 8.0f, false, {}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = ChordOf(s, bar);
    // Seven degrees up is the root an octave higher, so each beat runs root, third, fifth, octave
    // in one-step notes.
    const int tones[4] = {c, c + 2, c + 4, c + 7};
    for (int i = 0; i < kBarSteps; ++i) {
      arp.notes.push_back({bar * kBarSteps + i, 1, DegreePitch(s, tones[i % 4], -1), 1.0f});
    }
  }
  return arp;
}

void AddDrumLine(std::vector<ChipHit>& drums, std::string_view line, Drum drum, int bar) {
  for (int i = 0; i < kBarSteps && i < static_cast<int>(line.size()); ++i) {
    const char c = line[static_cast<size_t>(i)];
    if (c == 'x' || c == 'o') drums.push_back({bar * kBarSteps + i, drum, c == 'x' ? 1.0f : 0.5f});
  }
}

std::vector<ChipHit> Drums(const Style& s) {
  std::vector<ChipHit> drums;
  for (int bar = 0; bar < kBars; ++bar) {
    AddDrumLine(drums, s.kick, Drum::Kick, bar);
    AddDrumLine(drums, s.hat, Drum::Hat, bar);
    // The bar before each phrase ends on a short snare roll.
    AddDrumLine(drums, bar % 4 == 3 ? std::string_view("....x.......xxxx") : s.snare, Drum::Snare,
                bar);
  }
  return drums;
}

// The initialisers are positional, so they depend on the order of Tone's fields. The hat breaks
// out of the switch to the final return, which also gives the function a result after the last
// case.
Tone DrumTone(const ChipHit& hit, float start) {
  switch (hit.drum) {
    case Drum::Kick:
      return {Wave::Sine,          start, 0.16f,  160.0f, 42.0f,
              0.9f * hit.velocity, 0.5f,  0.001f, 14.0f,  0.02f};
    case Drum::Snare:
      return {Wave::Noise,          start, 0.14f,  7000.0f, 5000.0f,
              0.35f * hit.velocity, 0.5f,  0.001f, 22.0f,   0.02f};
    case Drum::Hat:
      break;
  }
  return {Wave::Noise,          start, 0.04f,  15000.0f, 15000.0f,
          0.14f * hit.velocity, 0.5f,  0.001f, 60.0f,    0.01f};
}

}  // namespace

ChipSong ComposeSong(int number, uint32_t seed) {
  // The second modulo keeps the index from going negative: 1 gives 0, 12 wraps to 0, and 0 gives
  // (-1 + 11) % 11 = 10.
  const int index = ((number - 1) % kChipStyles + kChipStyles) % kChipStyles;
  const Style& s = kStyles[static_cast<size_t>(index)];
  ChipSong song;
  song.bpm = s.bpm;
  song.steps = kBars * kBarSteps;
  song.voices.push_back(Lead(s, seed));
  song.voices.push_back(BassLine(s));
  if (s.arpeggio) song.voices.push_back(Arpeggio(s));
  song.drums = Drums(s);
  return song;
}

PcmClip RenderSong(const ChipSong& song, int sampleRate) {
  const float step = song.StepSeconds();
  std::vector<float> buffer;
  for (const ChipVoice& v : song.voices) {
    for (const ChipNote& n : v.notes) {
      Tone t;
      t.wave = v.wave;
      t.start = static_cast<float>(n.step) * step;
      // The gate leaves a gap between notes: at 120 bpm a step is 0.125 s, so 4 steps with gate
      // 0.85 give 0.425 s.
      t.seconds = static_cast<float>(n.length) * step * v.gate;
      t.fromHz = t.toHz = NoteHz(n.pitch);
      t.volume = v.volume * n.velocity;
      t.duty = v.duty;
      t.decay = v.decay;
      t.release = 0.03f;
      if (v.vibrato && n.length >= 4) t.vibratoHz = 5.5f, t.vibratoSemitones = 0.12f;
      AddTone(buffer, sampleRate, t);
    }
  }
  for (const ChipHit& h : song.drums)
    AddTone(buffer, sampleRate, DrumTone(h, static_cast<float>(h.step) * step));
  // The grid sets the loop length, not the last sound: 256 steps at 120 bpm are 32 s, or 705600
  // frames at 22050 Hz.
  const size_t loop = static_cast<size_t>(song.Seconds() * static_cast<float>(sampleRate));
  if (buffer.size() < loop) buffer.resize(loop, 0.0f);
  // Sound past the loop point is added to the start, where it overlaps the next pass as it would
  // in an endless performance. Cutting it off instead could click at the seam.
  for (size_t i = loop; i < buffer.size(); ++i) buffer[i - loop] += buffer[i];
  buffer.resize(loop);
  // The level is set after folding, since the added tails can raise the peaks.
  Normalise(buffer, 0.7f);
  return ToPcm(buffer, sampleRate);
}

}  // namespace engine::audio
