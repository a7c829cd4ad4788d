#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/audio/Hearing.h"

struct Mix_Chunk;

namespace engine::audio {

/// The audio device on SDL2_mixer. Channel 0 is the music channel (reserved, looping); a pool
/// of effect channels plays one-shot sounds, the oldest giving way when all are busy. A
/// clip is `<audio root>/<path>.ogg` or `.wav` when present, otherwise synthesised from the
/// path (AudioSynth); either is loaded once and kept, music only while it is the current or
/// the prepared track. Music is synthesised on a thread of its own, so no frame waits for it:
/// PlayMusic of a track still being made starts it when it is ready. Made clips go to the
/// mixer in its own sample format. Sounds played at a world position are panned and softened
/// by the listener (where that position is on the screen).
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
  void PrepareMusic(const std::string& path) override;
  /// True while a music clip is still being made.
  bool Preparing() const;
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
  /// Clips loaded or synthesised and kept now.
  size_t CachedClips() const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  // A chunk and, for a synthesised one, the samples it plays (the mixer does not own them).
  struct Clip {
    std::vector<uint8_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  };
  /// The clip of `path`, loaded or made now (on the caller's thread). Under mutex_.
  Mix_Chunk* ClipNow(const std::string& path);
  /// A chunk of a synthesised clip in the mixer's own format.
  Clip MixerClip(const std::string& path) const;
  void PlayEffect(Mix_Chunk* chunk, float volume, Hearing hearing);
  /// Starts the wanted music when its clip is there. Under mutex_.
  void StartWantedMusic();
  /// Drops music clips that are neither wanted nor prepared. Under mutex_.
  void DropOldMusic();
  /// The music maker's thread: makes the queued tracks one after the other.
  void MakeMusic();
  /// Queues a track for the music maker; false when there is no thread to make it. Under mutex_.
  bool QueueMusic(const std::string& path);

  std::filesystem::path root_;
  int mixRate_ = 44100;
  uint16_t mixFormat_ = 0;
  int mixChannels_ = 2;
  mutable std::mutex mutex_;  // clips_, the queue and the wanted music; the music maker's too
  std::map<std::string, Clip, std::less<>> clips_;
  std::deque<std::string> queue_;  // music to make, the most wanted first
  std::string making_;             // the track being made now
  std::string wanted_;             // the music that should play
  bool wantedLoops_ = false;
  bool wantedPlaying_ = false;
  std::string prepared_;  // the track asked for ahead
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread maker_;
  Listener listener_;
  int effectChannels_ = 15;
  float musicVolume_ = 1.0f;
  float soundVolume_ = 1.0f;
};

}  // namespace engine::audio
