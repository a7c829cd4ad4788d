#include "engine/audio/mixer/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/WavFile.h"

namespace engine::audio {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;

int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* FromPcm(const PcmClip& clip) {
  const std::vector<uint8_t> wav = EncodeWav(clip);
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  if (chunk) Mix_FreeChunk(chunk);
}

MixerAudioDevice::MixerAudioDevice(const Options& options)
    : root_(options.audioRoot), effectChannels_(std::max(1, options.effectChannels)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error(std::string("SDL audio: ") + SDL_GetError());
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
    const std::string error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("audio device: " + error);
  }
  Mix_AllocateChannels(1 + effectChannels_);
  Mix_ReserveChannels(1);  // the music channel is never taken for an effect
  Mix_GroupChannels(1, effectChannels_, kEffectGroup);
  Log::Info("audio on the " + DriverName() + " driver, " + std::to_string(effectChannels_) +
            " effect channels");
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudioDevice::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "unknown";
}

Mix_Chunk* MixerAudioDevice::Clip(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second.get();
  Mix_Chunk* chunk = nullptr;
  if (const auto file = FindAudioFile(root_, path)) {
    chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk)
      Log::Warning("cannot play " + file->string() + " (" + Mix_GetError() + "); synthesising it");
  }
  if (!chunk) chunk = FromPcm(SynthesizeClip(path));
  if (!chunk) Log::Warning("no sound for " + path + ": " + Mix_GetError());
  clips_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
  return chunk;
}

void MixerAudioDevice::PlayMusic(const std::string& path, bool loop) {
  Mix_HaltChannel(kMusicChannel);
  Mix_Chunk* chunk = Clip(path);
  if (!chunk) return;
  Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
  Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::StopMusic() {
  Mix_HaltChannel(kMusicChannel);
}

void MixerAudioDevice::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
}

void MixerAudioDevice::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudioDevice::PlaySound(const std::string& path, float volume) {
  PlayEffect(Clip(path), soundVolume_ * volume, Hearing{});
}

void MixerAudioDevice::PlaySoundAt(const std::string& path, Vec2 position, float volume) {
  const Hearing hearing = listener_ ? listener_(position) : Hearing{};
  PlayEffect(Clip(path), volume * hearing.gain, hearing);
}

void MixerAudioDevice::PlayEffect(Mix_Chunk* chunk, float volume, Hearing hearing) {
  if (!chunk || volume <= 0.0f) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    // Every effect channel is busy: the sound that started longest ago makes room.
    const int oldest = Mix_GroupOldest(kEffectGroup);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    channel = Mix_PlayChannel(oldest, chunk, 0);
    if (channel < 0) return;
  }
  Mix_Volume(channel, MixVolume(volume));
  int left = 255, right = 255;
  PanLevels(hearing.pan, left, right);
  Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

}  // namespace engine::audio
