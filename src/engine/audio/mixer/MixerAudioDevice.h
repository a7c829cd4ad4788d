#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/audio/Hearing.h"

struct Mix_Chunk;

namespace engine::audio {

/// The audio device on SDL2_mixer. Channel 0 is the music channel (reserved, looping); a pool
/// of effect channels plays one-shot sounds, the oldest giving way when all are busy. A
/// clip is `<audio root>/<path>.ogg` or `.wav` when present, otherwise synthesised from the
/// path (AudioSynth); either is loaded once and kept. Sounds played at a world position are
/// panned and softened by the listener (where that position is on the screen).
class MixerAudioDevice : public AudioDevice {
 public:
  struct Options {
    std::filesystem::path audioRoot;  ///< the content's audio folder (may be empty)
    int effectChannels = 15;
    int frequency = 44100;
    int bufferFrames = 1024;
  };
  /// Where a world position is heard; without a listener every sound plays centred.
  using Listener = std::function<Hearing(Vec2 world)>;

  /// Opens the audio device. Throws std::runtime_error when SDL cannot.
  explicit MixerAudioDevice(const Options& options);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void PlayMusic(const std::string& path, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  float MusicVolume() const override { return musicVolume_; }
  void PlaySound(const std::string& path, float volume) override;
  void PlaySoundAt(const std::string& path, Vec2 position, float volume) override;
  void SetSoundVolume(float volume) override;
  float SoundVolume() const override { return soundVolume_; }

  void SetListener(Listener listener) { listener_ = std::move(listener); }
  /// SDL's name of the audio driver in use ("pulseaudio", "disk", ...).
  std::string DriverName() const;
  /// Clips loaded or synthesised so far.
  size_t CachedClips() const { return clips_.size(); }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  Mix_Chunk* Clip(const std::string& path);
  void PlayEffect(Mix_Chunk* chunk, float volume, Hearing hearing);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> clips_;
  Listener listener_;
  int effectChannels_ = 15;
  float musicVolume_ = 1.0f;
  float soundVolume_ = 1.0f;
};

}  // namespace engine::audio
