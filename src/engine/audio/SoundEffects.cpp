/*
 * Maps the last word of a path to an effect kind, and a kind to a short recipe of tones that are
 * mixed into one buffer, levelled and converted to PCM. The recipes are fixed apart from the
 * generic one, which takes its pitch from the seed, so names outside the table can still sound
 * different from one another.
 */
#include "engine/audio/SoundEffects.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/audio/Tone.h"

namespace engine::audio {
namespace {

struct Named {
  std::string_view name;
  EffectKind kind;
};

// Names must be written as Folded returns them, in lower case without separators, or they can
// never match.
constexpr std::array<Named, 13> kNames{{
    {"hit", EffectKind::Hit},
    {"block", EffectKind::Block},
    {"monsterdeath", EffectKind::MonsterDeath},
    {"playerdeath", EffectKind::PlayerDeath},
    {"pickup", EffectKind::PickUp},
    {"gold", EffectKind::Gold},
    {"levelup", EffectKind::LevelUp},
    {"potion", EffectKind::Potion},
    {"teleport", EffectKind::Teleport},
    {"questaccept", EffectKind::QuestAccept},
    {"questdone", EffectKind::QuestDone},
    {"click", EffectKind::Click},
    {"error", EffectKind::Error},
}};

// Keeps what follows the last slash, drops separators and lowers the case: "Sound/Level_Up"
// becomes "levelup". A path ending in a slash gives an empty string, which matches no name.
std::string Folded(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string out;
  for (char c : last) {
    if (c == '_' || c == '-' || c == ' ') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

Tone Square(float start, float seconds, float from, float to, float volume, float duty = 0.5f) {
  Tone t;
  t.wave = Wave::Square;
  t.start = start;
  t.seconds = seconds;
  t.fromHz = from;
  t.toHz = to;
  t.volume = volume;
  t.duty = duty;
  return t;
}

// Works on a copy, so calls can wrap Square directly. Recipes pass Wave::Square too when they want
// just the decay changed.
Tone With(Tone t, Wave wave, float decay) {
  t.wave = wave;
  t.decay = decay;
  return t;
}

/// Notes one after another, each `gap` seconds after the last.
std::vector<Tone> Run(std::initializer_list<float> notes, float gap, float length, float volume,
                      float duty) {
  std::vector<Tone> out;
  float at = 0.0f;
  for (float n : notes) {
    // Equal start and end frequencies hold the pitch steady. A length above the gap makes notes
    // overlap: with gap 0.22 and length 0.3, each note sounds 0.08 s into the next.
    out.push_back(Square(at, length, NoteHz(n), NoteHz(n), volume, duty));
    at += gap;
  }
  return out;
}

std::vector<Tone> Recipe(EffectKind kind, uint32_t seed) {
  switch (kind) {
    case EffectKind::Hit:
      return {With(Square(0, 0.12f, 9000, 3000, 0.6f), Wave::Noise, 25),
              With(Square(0, 0.1f, 180, 60, 0.7f), Wave::Triangle, 20)};
    case EffectKind::Block:
      return {With(Square(0, 0.22f, 1480, 1480, 0.35f, 0.25f), Wave::Square, 18),
              With(Square(0, 0.22f, 1975, 1975, 0.25f, 0.5f), Wave::Square, 22),
              With(Square(0, 0.03f, 12000, 12000, 0.4f), Wave::Noise, 60)};
    case EffectKind::MonsterDeath:
      return {Square(0, 0.5f, 420, 70, 0.45f, 0.25f),
              With(Square(0.05f, 0.45f, 3000, 600, 0.3f), Wave::Noise, 6)};
    case EffectKind::PlayerDeath:
      return Run({67, 63, 60, 55, 51}, 0.22f, 0.3f, 0.4f, 0.5f);
    case EffectKind::PickUp:
      return Run({81, 88}, 0.06f, 0.08f, 0.35f, 0.25f);
    case EffectKind::Gold:
      // The second note starts at 0.07 s, exactly when the first ends, and its decay lets it ring
      // out.
      return {Square(0, 0.07f, NoteHz(83), NoteHz(83), 0.35f, 0.5f),
              With(Square(0.07f, 0.25f, NoteHz(88), NoteHz(88), 0.35f, 0.5f), Wave::Square, 10)};
    case EffectKind::LevelUp:
      return Run({72, 76, 79, 84, 88}, 0.09f, 0.16f, 0.35f, 0.25f);
    case EffectKind::Potion: {
      std::vector<Tone> out;
      // Five rising blips, each gliding up to 1.8 times its start: the last has f = 300 + 90 * 4 =
      // 660, glides to 1188 Hz and starts at 0.28 s. The 0.09 s length against 0.07 s spacing
      // blends them together.
      for (int i = 0; i < 5; ++i) {
        const float f = 300.0f + 90.0f * static_cast<float>(i);
        out.push_back(
            With(Square(0.07f * static_cast<float>(i), 0.09f, f, f * 1.8f, 0.35f), Wave::Sine, 10));
      }
      return out;
    }
    case EffectKind::Teleport: {
      Tone t = Square(0, 0.7f, 200, 1600, 0.3f, 0.25f);
      t.vibratoHz = 14.0f, t.vibratoSemitones = 0.8f;
      // The noise begins 0.1 s late and lasts 0.6 s, so it ends together with the sweep at 0.7 s.
      return {t, With(Square(0.1f, 0.6f, 8000, 14000, 0.12f), Wave::Noise, 3)};
    }
    case EffectKind::QuestAccept:
      return Run({67, 72}, 0.12f, 0.2f, 0.35f, 0.5f);
    case EffectKind::QuestDone:
      return Run({72, 76, 79, 84}, 0.12f, 0.4f, 0.32f, 0.5f);
    case EffectKind::Click:
      return {With(Square(0, 0.03f, 1200, 900, 0.35f, 0.5f), Wave::Square, 60)};
    case EffectKind::Error:
      // The length of 0.12 s is shorter than the gap of 0.13 s, so the two falling notes stay
      // separate.
      return Run({50, 46}, 0.13f, 0.12f, 0.4f, 0.5f);
    case EffectKind::Generic:
      break;
  }
  // The seed picks one of 24 semitones from 60 to 83, and the tone glides up 5 from there: seed 30
  // gives 30 % 24 = 6, so 66 to 71.
  const float note = 60.0f + static_cast<float>(seed % 24);
  return {With(Square(0, 0.12f, NoteHz(note), NoteHz(note + 5), 0.35f, 0.25f), Wave::Square, 12)};
}

}  // namespace

EffectKind EffectKindForName(std::string_view path) {
  const std::string name = Folded(path);
  for (const Named& n : kNames) {
    // The whole word must match, so "hit2" is not a hit but falls through to Generic.
    if (name == n.name) return n.kind;
  }
  return EffectKind::Generic;
}

PcmClip SynthesizeEffect(EffectKind kind, uint32_t seed, int sampleRate) {
  std::vector<float> buffer;
  for (const Tone& t : Recipe(kind, seed)) AddTone(buffer, sampleRate, t);
  // Layered tones add up in the buffer, so the level is set once after the last of them, before
  // ToPcm would clamp any excess.
  Normalise(buffer, 0.8f);
  return ToPcm(buffer, sampleRate);
}

}  // namespace engine::audio
