#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/Vec2.h"

namespace engine {

/// Plays music and sounds by resource path; the audio module installs a real one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Replaces the music channel's clip. A clip still being made starts when it is ready.
  virtual void PlayMusic(const std::string& path, bool loop) = 0;
  /// Starts making the clip of a music path ahead of its PlayMusic (nothing by default).
  virtual void PrepareMusic(const std::string& /*path*/) {}
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual float MusicVolume() const = 0;
  /// A one-shot sound on the sound channel, scaled by volume.
  virtual void PlaySound(const std::string& path, float volume) = 0;
  /// A one-shot sound heard from a world position.
  virtual void PlaySoundAt(const std::string& path, Vec2 position, float volume) = 0;
  virtual void SetSoundVolume(float volume) = 0;
  virtual float SoundVolume() const = 0;
};

/// Silent, but keeps the volumes so settings behave the same headless, and remembers the
/// last sounds it was asked to play so tests can hear what the game did.
class NullAudioDevice : public AudioDevice {
 public:
  struct Played {
    std::string path;
    float volume = 1.0f;  ///< as asked (sounds on the sound channel: before its volume)
    bool atPosition = false;
    Vec2 position;
  };
  static constexpr size_t kRemembered = 256;

  void PlayMusic(const std::string& path, bool loop) override {
    music_ = path;
    musicLoops_ = loop;
    ++musicStarts_;
  }
  void StopMusic() override { music_.clear(); }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  float MusicVolume() const override { return musicVolume_; }
  void PlaySound(const std::string& path, float volume) override {
    Remember({path, volume, false, {}});
  }
  void PlaySoundAt(const std::string& path, Vec2 position, float volume) override {
    Remember({path, volume, true, position});
  }
  void SetSoundVolume(float volume) override { soundVolume_ = volume; }
  float SoundVolume() const override { return soundVolume_; }
  /// The clip last started on the music channel (empty when stopped).
  const std::string& CurrentMusic() const { return music_; }
  bool MusicLoops() const { return musicLoops_; }
  int MusicStarts() const { return musicStarts_; }
  /// The most recent sounds, oldest first, and how many were asked for in all.
  const std::deque<Played>& PlayedSounds() const { return played_; }
  uint64_t SoundCount() const { return soundCount_; }
  /// How many of the remembered sounds had this path.
  int TimesPlayed(const std::string& path) const {
    int n = 0;
    for (const Played& p : played_) n += p.path == path ? 1 : 0;
    return n;
  }

 private:
  void Remember(Played p) {
    ++soundCount_;
    played_.push_back(std::move(p));
    if (played_.size() > kRemembered) played_.pop_front();
  }

  std::string music_;
  bool musicLoops_ = false;
  int musicStarts_ = 0;
  float musicVolume_ = 1.0f;
  float soundVolume_ = 1.0f;
  std::deque<Played> played_;
  uint64_t soundCount_ = 0;
};

}  // namespace engine
