#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Tween.h"

namespace engine {
class AudioDevice;
class Object;
}  // namespace engine

/// Music and sound. It lives in the start scene and registers itself as Instance when
/// created. At start it reads the player's volumes and vibration choice from the device
/// preferences and fades into a random track, which loops for the whole run. The music
/// channel's level is the music volume times two fades: the track change and the ducking,
/// so moving the volume slider during either keeps both.
class MusicManager : public engine::Behaviour {
 public:
  static constexpr const char* kBGMVKey = "BGMV_Key";
  static constexpr const char* kSEVKey = "SEV_Key";
  static constexpr const char* kZhenDongKey = "ZhenDong_Key";
  static constexpr int kTrackCount = 11;
  static constexpr float kFadeOut = 0.5f;
  static constexpr float kFadeIn = 3.0f;

  static MusicManager* Instance();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Loads the clip by resource path and plays it on the music channel.
  void PlayBgmMusic(const std::string& path, bool isLoop);
  void StopBgmMusic();
  /// Volume (clamped to 0..1) on the channel and stored at once.
  void ChangeBgmVolume(float v);
  void ChangeSeVolume(float v);
  /// Vibration on becomes off, anything else on; stored at once.
  void ChangeZhenDongVolume();
  /// A one-shot sound on the sound channel at the sound volume.
  void PlaySeSound(const std::string& path);
  /// A one-shot sound heard from the object's place on the screen, at `volume`.
  void PlaySoundOnObject(const std::string& path, const engine::Object& object, float volume);
  /// Lowers the music to 30 % for `time` seconds (0.5 s down, hold, 0.5 s up); nothing when
  /// the music is off.
  void SetBGMVolumeForTime(float time);
  /// Fades out, then SuiJiQieHuanBGM.
  void SuiJiBGM();
  /// A random track 01..11, looping, faded in over 3 s.
  void SuiJiQieHuanBGM();
  /// The music of a map: track `track` (1..11) after the playing one faded out, faded in like
  /// any track; nothing when it plays already (a map entered again keeps its music going)
  /// or for a number out of range.
  void QieHuanBGM(int track);

  float BGMVolume() const { return bgmVolume; }
  float SEVolume() const { return seVolume; }
  int32_t IsZhenDong() const { return isZhenDong; }
  /// The track number of the last SuiJiQieHuanBGM (0 before).
  int CurrentTrack() const { return currentTrack; }
  /// The draws of the random track, apart from the game's, so music never shifts a loot roll.
  engine::Random& TrackRandom() { return trackRandom; }

  /// Conveniences for the rest of the game: they play through the instance when there is
  /// one (a test without the start scene has none) at the sound volume.
  static void Se(const std::string& path);
  static void OnObject(const std::string& path, const engine::Object& object);

 private:
  engine::AudioDevice& Device() const;
  void ApplyMusicLevel();
  /// Starts `track` looping from silence and fades it in.
  void PlayTrack(int track);
  /// Moves the track-change level from where it is to `to`.
  void Fade(float to, float seconds);
  void Store(const char* key, float value);

  float bgmVolume = 0.5f;
  float seVolume = 0.5f;
  int32_t isZhenDong = 1;
  float fadeLevel = 1.0f;
  float duckLevel = 1.0f;
  int currentTrack = 0;
  int wantedTrack = 0;  ///< the track playing or fading in next
  int nextTrack = 0;  // drawn when the fade towards it starts, so its clip is made meanwhile
  engine::TweenHandle fade;
  engine::TweenHandle duck;
  engine::Random trackRandom;
};
