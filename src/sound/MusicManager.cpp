/*
 * Drives the music channel and the one-shot sounds of the runtime's audio device. The music level
 * is the product of three factors kept here, so the player's volume, a track change and a
 * temporary lowering can overlap without overwriting each other. A track change is a chain: the
 * request prepares the clip and fades out, the end of that fade calls PlayTrack, and PlayTrack
 * starts the clip from silence and fades it in. The fade and duck handles are each killed before a
 * new tween replaces them.
 */
#include "sound/MusicManager.h"

#include <algorithm>
#include <random>

#include "engine/AudioDevice.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "engine/prefs/Prefs.h"
#include "sound/SoundPaths.h"

namespace {
MusicManager* instance = nullptr;

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

MusicManager* MusicManager::Instance() {
  return instance;
}

void MusicManager::Awake() {
  instance = this;
  trackRandom.Seed(std::random_device{}());
}

void MusicManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MusicManager::Start() {
  const engine::Prefs& prefs = engine::Prefs::Instance();
  bgmVolume = Clamp01(prefs.GetFloat(kBGMVKey, 0.5f));
  seVolume = Clamp01(prefs.GetFloat(kSEVKey, 0.5f));
  isZhenDong = prefs.GetInt(kZhenDongKey, 1);
  ApplyMusicLevel();
  Device().SetSoundVolume(seVolume);
  SuiJiBGM();
}

engine::AudioDevice& MusicManager::Device() const {
  return GetRuntime().Audio();
}

void MusicManager::ApplyMusicLevel() {
  // With a volume of 0.5, a finished fade-in (1.0) and ducked music (0.3) the channel gets 0.15.
  Device().SetMusicVolume(bgmVolume * fadeLevel * duckLevel);
}

void MusicManager::Store(const char* key, float value) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetFloat(key, value);
  prefs.Save();
}

void MusicManager::PlayBgmMusic(const std::string& path, bool isLoop) {
  Device().PlayMusic(path, isLoop);
}

void MusicManager::StopBgmMusic() {
  Device().StopMusic();
}

void MusicManager::ChangeBgmVolume(float v) {
  bgmVolume = Clamp01(v);
  ApplyMusicLevel();
  Store(kBGMVKey, bgmVolume);
}

void MusicManager::ChangeSeVolume(float v) {
  seVolume = Clamp01(v);
  Device().SetSoundVolume(seVolume);
  Store(kSEVKey, seVolume);
}

void MusicManager::ChangeZhenDongVolume() {
  isZhenDong = isZhenDong == 1 ? 0 : 1;
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kZhenDongKey, isZhenDong);
  prefs.Save();
}

void MusicManager::PlaySeSound(const std::string& path) {
  Device().PlaySound(path, 1.0f);
}

void MusicManager::PlaySoundOnObject(const std::string& path, const engine::Object& object,
                                     float volume) {
  Device().PlaySoundAt(path, object.Position(), volume);
}

void MusicManager::SetBGMVolumeForTime(float time) {
  if (bgmVolume <= 0.0f) return;
  engine::Tweens& tw = GetRuntime().GetTweens();
  auto level = [this](float v) {
    duckLevel = v;
    ApplyMusicLevel();
  };
  duck.Kill();
  // The first step starts at the current duckLevel, so a call during an earlier ducking does not
  // make the music jump. A time of 3 gives 0.5 s down, 2 s hold and 0.5 s up; at 1 or less the
  // hold is 0 and the dip still takes 1 s.
  duck = tw.Sequence()
             .Append(tw.Float(duckLevel, 0.3f, 0.5f, level))
             .AppendInterval(std::max(0.0f, time - 1.0f))
             .Append(tw.Float(0.3f, 1.0f, 0.5f, level))
             .SetTarget(engine::Ref<engine::Object>(&GetObject()))
             .SetUnscaled();
}

void MusicManager::Fade(float to, float seconds) {
  fade.Kill();
  fade = GetRuntime()
             .GetTweens()
             .Float(fadeLevel, to, seconds,
                    [this](float v) {
                      fadeLevel = v;
                      ApplyMusicLevel();
                    })
             .SetTarget(engine::Ref<engine::Object>(&GetObject()))
             .SetUnscaled();
}

void MusicManager::SuiJiBGM() {
  // The upper bound is exclusive: Range(1, 12) can give 11 but not 12.
  nextTrack = trackRandom.Range(1, kTrackCount + 1);
  Device().PrepareMusic(soundpaths::Bgm(nextTrack));
  Fade(0.0f, kFadeOut);
  // Fade replaces the handle, so the callback has to be attached after it.
  fade.OnComplete([this] { SuiJiQieHuanBGM(); });
}

void MusicManager::SuiJiQieHuanBGM() {
  // 0 means no track was drawn ahead, as in a direct call, so one is drawn now.
  PlayTrack(nextTrack > 0 ? nextTrack : trackRandom.Range(1, kTrackCount + 1));
  nextTrack = 0;
}

void MusicManager::QieHuanBGM(int track) {
  // wantedTrack changes as soon as the fade-out begins, so asking for the same track again during
  // the fade does not restart it.
  if (track < 1 || track > kTrackCount || track == wantedTrack) return;
  wantedTrack = track;
  Device().PrepareMusic(soundpaths::Bgm(track));
  Fade(0.0f, kFadeOut);
  fade.OnComplete([this] { PlayTrack(wantedTrack); });
}

void MusicManager::PlayTrack(int track) {
  currentTrack = track;
  wantedTrack = track;
  // A direct call can arrive at full level; without this the new clip would start loud instead of
  // fading in.
  fadeLevel = 0.0f;
  ApplyMusicLevel();
  PlayBgmMusic(soundpaths::Bgm(currentTrack), true);
  Fade(1.0f, kFadeIn);
}

void MusicManager::Se(const std::string& path) {
  if (instance) instance->PlaySeSound(path);
}

void MusicManager::OnObject(const std::string& path, const engine::Object& object) {
  if (instance) instance->PlaySoundOnObject(path, object, instance->seVolume);
}
