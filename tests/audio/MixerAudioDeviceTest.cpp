#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/audio/mixer/MixerAudioDevice.h"
#include "support/TestSupport.h"

namespace audio = engine::audio;

namespace {

/// The SDL disk driver writes what the mixer plays to a file, at the speed of real audio.
class DiskAudio : public ::testing::Test {
 protected:
  DiskAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Raw().c_str(), 1);
  }
  ~DiskAudio() override { unsetenv("SDL_DISKAUDIOFILE"); }

  std::string Raw() const { return (dir.Path() / "out.raw").string(); }

  /// Plays what `play` starts for 0.4 s of sound, closes the device and returns the loudest
  /// sample written after `play` returned (16-bit stereo) and which side was louder. A clip
  /// made on the first play (music is synthesised when no file is found) takes a while on a
  /// slow build, and the driver writes silence meanwhile.
  struct Heard {
    int peak = 0;
    long long left = 0, right = 0;
  };
  template <class Play>
  Heard Record(Play play, std::filesystem::path audioRoot = {}) {
    uintmax_t from = 0;
    {
      audio::MixerAudioDevice::Options o;
      o.audioRoot = audioRoot;
      audio::MixerAudioDevice device(o);
      EXPECT_EQ(device.DriverName(), "disk");
      play(device);
      std::error_code error;
      from = std::filesystem::file_size(Raw(), error) / 4 * 4;
      if (error) from = 0;
      // Until 0.4 s of sound is written, however long a busy machine keeps the mixer waiting.
      constexpr uintmax_t kBytes = 44100 * 4 * 4 / 10;
      while (std::filesystem::file_size(Raw(), error) < from + kBytes || error) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    const std::string bytes = testsupport::ReadFile(Raw());
    Heard heard;
    for (size_t i = from; i + 3 < bytes.size(); i += 4) {
      int16_t l, r;
      std::memcpy(&l, bytes.data() + i, 2);
      std::memcpy(&r, bytes.data() + i + 2, 2);
      heard.peak = std::max({heard.peak, std::abs(int{l}), std::abs(int{r})});
      heard.left += std::abs(int{l});
      heard.right += std::abs(int{r});
    }
    return heard;
  }

  /// Until the music being made is ready (it starts on its own then).
  static void WhileMade(const audio::MixerAudioDevice& d) {
    while (d.Preparing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  testsupport::TempDir dir;
};

}  // namespace

TEST_F(DiskAudio, EffectsAndMusicReachTheSpeakersAtTheirVolume) {
  EXPECT_GT(Record([](audio::MixerAudioDevice& d) { d.PlaySound("Sound/SE/Hit", 1.0f); }).peak,
            2000);
  EXPECT_EQ(Record([](audio::MixerAudioDevice& d) {
              d.SetSoundVolume(0.0f);
              d.PlaySound("Sound/SE/Hit", 1.0f);
            }).peak,
            0);
  EXPECT_GT(Record([](audio::MixerAudioDevice& d) {
              d.PlayMusic("Music/BGM/bgm_02", true);
              WhileMade(d);
            }).peak,
            2000);
  EXPECT_EQ(Record([](audio::MixerAudioDevice& d) {
              d.SetMusicVolume(0.0f);
              d.PlayMusic("Music/BGM/bgm_02", true);
              WhileMade(d);
            }).peak,
            0);
}

TEST_F(DiskAudio, MusicMadeAheadPlaysAndOnlyTheTracksInUseAreKept) {
  EXPECT_GT(Record([](audio::MixerAudioDevice& d) {
              d.PrepareMusic("Music/BGM/bgm_03");
              d.PlayMusic("Music/BGM/bgm_02", true);  // wanted now: made first
              WhileMade(d);
              EXPECT_EQ(d.CachedClips(), 2u);
              d.PlayMusic("Music/BGM/bgm_03", true);
              WhileMade(d);
              EXPECT_EQ(d.CachedClips(), 1u);  // the old track went
              d.PlaySound("Sound/SE/Hit", 0.0f);
              EXPECT_EQ(d.CachedClips(), 2u);
            }).peak,
            2000);
  // Stopped before it was made: it never starts.
  EXPECT_EQ(Record([](audio::MixerAudioDevice& d) {
              d.PlayMusic("Music/BGM/bgm_04", true);
              d.StopMusic();
              WhileMade(d);
            }).peak,
            0);
}

TEST_F(DiskAudio, ASoundOnTheRightOfTheScreenIsLouderOnTheRight) {
  const Heard heard = Record([](audio::MixerAudioDevice& d) {
    d.SetListener([](engine::Vec2 world) { return audio::HearingFromScreen(world, 1280, 720); });
    d.PlaySoundAt("Sound/SE/Block", {1200, 360}, 1.0f);
  });
  EXPECT_GT(heard.right, 3 * heard.left);
}

TEST_F(DiskAudio, ManySoundsAtOnceTakeOverTheOldestChannels) {
  const Heard heard = Record([](audio::MixerAudioDevice& d) {
    for (int i = 0; i < 40; ++i) d.PlaySound("Sound/SE/Click", 0.5f);
    d.PlaySound("Sound/SE/LevelUp", 1.0f);
    EXPECT_EQ(d.CachedClips(), 2u);
  });
  EXPECT_GT(heard.peak, 2000);
}

TEST_F(DiskAudio, AFileThatCannotBeReadGivesWayToTheMadeUpSound) {
  testsupport::TempDir root;
  testsupport::WriteFile(root.Path() / "Sound/SE/Hit.wav", "not a sound at all");
  EXPECT_GT(
      Record([](audio::MixerAudioDevice& d) { d.PlaySound("Sound/SE/Hit", 1.0f); }, root.Path())
          .peak,
      2000);
}
