/*
 * Checks the sounds that are made in code instead of loaded: a clip path goes in, and samples, an
 * effect kind or a WAV file come out. Much of it rests on synthesis being repeatable, since clips
 * are compared sample by sample and an exported file is compared with a fresh encoding. The
 * remaining tests cover real files taking the place of made-up sounds, and how a screen position
 * becomes pan, gain and left and right levels. No audio device is opened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/ChipSequencer.h"
#include "engine/audio/Hearing.h"
#include "engine/audio/SoundEffects.h"
#include "engine/audio/WavFile.h"
#include "support/TestSupport.h"

namespace audio = engine::audio;

namespace {

// Pads to two digits: 3 gives bgm_03 and 11 gives bgm_11.
std::string Bgm(int n) {
  return std::string("Music/BGM/bgm_") + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

TEST(AudioSynth, EveryClipIsTheSameEachTimeAndAudible) {
  const std::vector<std::string> effects = {
      "Sound/SE/Hit",      "Sound/SE/Block",       "Sound/SE/MonsterDeath", "Sound/SE/PlayerDeath",
      "Sound/SE/PickUp",   "Sound/SE/Gold",        "Sound/SE/LevelUp",      "Sound/SE/Potion",
      "Sound/SE/Teleport", "Sound/SE/QuestAccept", "Sound/SE/QuestDone",    "Sound/SE/Click",
      "Sound/SE/Error",    "Sound/Anything/else"};
  // Holds whole sample vectors, so two paths that sound identical collapse into one entry and the
  // size falls below the 14 paths. The last path names no known effect and must still have a sound
  // of its own.
  std::set<std::vector<int16_t>> distinct;
  for (const std::string& path : effects) {
    SCOPED_TRACE(path);
    const audio::PcmClip a = audio::SynthesizeClip(path);
    EXPECT_EQ(a.samples, audio::SynthesizeClip(path).samples);
    // The level is an average over the clip, so a single spike in silence does not pass.
    EXPECT_GT(a.Rms(), 0.05f);
    EXPECT_GT(a.Seconds(), 0.02);
    EXPECT_LT(a.Seconds(), 2.0);
    distinct.insert(a.samples);
  }
  EXPECT_EQ(distinct.size(), effects.size());

  const audio::PcmClip music = audio::SynthesizeClip(Bgm(3));
  EXPECT_EQ(music.samples, audio::SynthesizeClip(Bgm(3)).samples);
  EXPECT_GT(music.Seconds(), 20.0);
  // Sound all the way through, not only at the start.
  const size_t quarter = music.Frames() / 4;
  for (size_t q = 0; q < 4; ++q) EXPECT_GT(music.Rms(q * quarter, (q + 1) * quarter), 0.05f) << q;
}

TEST(AudioSynth, ElevenMusicPathsAreElevenDifferentPieces) {
  // Sets drop duplicates, so a size of 11 means no two pieces share a tempo or a length. The seed
  // is 7 for each song, which leaves the number as the only cause of a difference.
  std::set<float> tempos;
  std::set<size_t> lengths;
  for (int n = 1; n <= 11; ++n) {
    tempos.insert(audio::ComposeSong(n, 7).bpm);
    lengths.insert(audio::SynthesizeClip(Bgm(n)).Frames());
  }
  EXPECT_EQ(tempos.size(), 11u);
  EXPECT_EQ(lengths.size(), 11u);
  // The same style with another seed keeps its tempo but plays another tune.
  const audio::ChipSong a = audio::ComposeSong(4, 1);
  const audio::ChipSong b = audio::ComposeSong(4, 2);
  EXPECT_EQ(a.bpm, b.bpm);
  std::vector<float> pa, pb;
  for (const auto& n : a.voices[0].notes) pa.push_back(n.pitch);
  for (const auto& n : b.voices[0].notes) pb.push_back(n.pitch);
  EXPECT_NE(pa, pb);
}

TEST(AudioSynth, EffectKindsByLastWord) {
  // The kind comes from the text after the last slash, with case, underscores and hyphens ignored:
  // level_up matches LevelUp. A folder named Hit does not count, and an empty path falls back to
  // Generic.
  const struct {
    const char* path;
    audio::EffectKind kind;
  } cases[] = {
      {"Sound/SE/Hit", audio::EffectKind::Hit},
      {"Sound/SE/level_up", audio::EffectKind::LevelUp},
      {"Sound/SE/Quest-Accept", audio::EffectKind::QuestAccept},
      {"PickUp", audio::EffectKind::PickUp},
      {"Sound/Hit/Other", audio::EffectKind::Generic},
      {"", audio::EffectKind::Generic},
  };
  for (const auto& c : cases) EXPECT_EQ(audio::EffectKindForName(c.path), c.kind) << c.path;
}

TEST(AudioSynth, ExportWritesWavFilesInTheAudioFolderLayout) {
  testsupport::TempDir dir;
  const std::vector<std::string> paths = {Bgm(1), "Sound/SE/Gold"};
  EXPECT_EQ(audio::ExportAudio(paths, dir.Path()), 2);
  const std::string gold = testsupport::ReadFile(dir.Path() / "Sound/SE/Gold.wav");
  const std::vector<uint8_t> expected = audio::EncodeWav(audio::SynthesizeClip("Sound/SE/Gold"));
  // Must stop the test on a mismatch: std::equal below reads as many bytes from gold as expected
  // holds.
  ASSERT_EQ(gold.size(), expected.size());
  EXPECT_EQ(0, gold.compare(0, 4, "RIFF"));
  // Bytes 4 to 7 hold the RIFF size, which depends on the clip's length, so the header check skips
  // them.
  EXPECT_EQ(0, gold.compare(8, 8, "WAVEfmt "));
  // char may be signed, where the byte 0xff reads as -1; the cast makes both sides comparable.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), gold.begin(),
                         [](uint8_t e, char g) { return e == static_cast<uint8_t>(g); }));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "Music/BGM/bgm_01.wav"));
}

TEST(AudioSynth, AFileOverridesThePathOggFirst) {
  testsupport::TempDir dir;
  EXPECT_FALSE(audio::FindAudioFile(dir.Path(), "Sound/SE/Hit"));
  // The content is no real sound; the lookup goes by the file's presence alone.
  testsupport::WriteFile(dir.Path() / "Sound/SE/Hit.wav", "x");
  EXPECT_EQ(audio::FindAudioFile(dir.Path(), "Sound/SE/Hit"), dir.Path() / "Sound/SE/Hit.wav");
  testsupport::WriteFile(dir.Path() / "Sound/SE/Hit.ogg", "x");
  // The .wav is still there, so this shows the .ogg winning rather than being the only choice.
  EXPECT_EQ(audio::FindAudioFile(dir.Path(), "Sound/SE/Hit"), dir.Path() / "Sound/SE/Hit.ogg");
  // An empty root means there is no audio folder, so nothing is found.
  EXPECT_FALSE(audio::FindAudioFile({}, "Sound/SE/Hit"));
}

TEST(Hearing, PannedByScreenPositionAndSofterOffScreen) {
  const audio::Hearing centre = audio::HearingFromScreen({640, 360}, 1280, 720);
  const audio::Hearing left = audio::HearingFromScreen({0, 360}, 1280, 720);
  const audio::Hearing right = audio::HearingFromScreen({1200, 100}, 1280, 720);
  // Far off the left edge: the gain drops but stays above 0, and the pan stays within -1.
  const audio::Hearing far = audio::HearingFromScreen({-5000, 360}, 1280, 720);
  EXPECT_FLOAT_EQ(centre.pan, 0.0f);
  EXPECT_FLOAT_EQ(centre.gain, 1.0f);
  EXPECT_LT(left.pan, -0.5f);
  EXPECT_GT(right.pan, 0.5f);
  // Still on screen, so only the pan changes and the gain stays full.
  EXPECT_FLOAT_EQ(right.gain, 1.0f);
  EXPECT_LT(far.gain, 0.5f);
  EXPECT_GT(far.gain, 0.0f);
  EXPECT_GE(far.pan, -1.0f);

  int l = 0, r = 0;
  // Panning turns the far side down and never lifts the near one: the centre has both at 255, and
  // full left keeps 255 on the left with 0 on the right.
  audio::PanLevels(0.0f, l, r);
  EXPECT_EQ(l, 255);
  EXPECT_EQ(r, 255);
  audio::PanLevels(-1.0f, l, r);
  EXPECT_EQ(l, 255);
  EXPECT_EQ(r, 0);
  audio::PanLevels(0.5f, l, r);
  EXPECT_LT(l, r);
}
