#pragma once

#include <string>

#include "engine/Vec2.h"

namespace engine {

/// Plays music and sounds by resource path; the audio module installs a real one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Replaces the music channel's clip.
  virtual void PlayMusic(const std::string& path, bool loop) = 0;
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

/// Silent, but keeps the volumes so settings behave the same headless.
class NullAudioDevice : public AudioDevice {
 public:
  void PlayMusic(const std::string& path, bool) override { music_ = path; }
  void StopMusic() override { music_.clear(); }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  float MusicVolume() const override { return musicVolume_; }
  void PlaySound(const std::string&, float) override {}
  void PlaySoundAt(const std::string&, Vec2, float) override {}
  void SetSoundVolume(float volume) override { soundVolume_ = volume; }
  float SoundVolume() const override { return soundVolume_; }
  /// The clip last started on the music channel (empty when stopped).
  const std::string& CurrentMusic() const { return music_; }

 private:
  std::string music_;
  float musicVolume_ = 1.0f;
  float soundVolume_ = 1.0f;
};

}  // namespace engine
