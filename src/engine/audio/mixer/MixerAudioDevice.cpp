/*
 * Turns resource paths into mixer chunks and plays them, looking in the clip cache first, then for
 * an audio file, then synthesising. Music that has to be synthesised goes through a queue to one
 * maker thread, and whichever side finds both the wanted track and its clip ready starts it on
 * channel 0. Effects are loaded or made on the calling thread and go to the other channels. One
 * mutex guards the cache, queue and music state that both threads use, and it is released while a
 * track is being synthesised.
 */
#include "engine/audio/mixer/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioSynth.h"

namespace engine::audio {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;

// Maps 0..1 to the mixer's 0..128 range, so 0.5 gives 64; values outside are clamped first.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip's samples converted to what the mixer plays (rate, sample format, channels).
std::vector<uint8_t> ToMixerFormat(const PcmClip& clip, int rate, uint16_t format, int channels) {
  SDL_AudioCVT cvt;
  if (clip.samples.empty() ||
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                        format, static_cast<Uint8>(channels), rate) < 0) {
    return {};
  }
  const size_t bytes = clip.samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input. Mono 22050 Hz to stereo 44100 Hz in 16 bits, for example, ends about four times as
  // long; len_cvt gives the final size.
  std::vector<uint8_t> out(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(out.data(), clip.samples.data(), bytes);
  if (!cvt.needed) {
    out.resize(bytes);
    return out;
  }
  cvt.buf = out.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  out.resize(static_cast<size_t>(cvt.len_cvt));
  return out;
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
    // The destructor does not run when a constructor throws, so what was opened so far is closed
    // here. The error text is copied first.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("audio device: " + error);
  }
  // The device may have opened with other values than asked for; synthesised clips are converted
  // to these.
  Mix_QuerySpec(&mixRate_, &mixFormat_, &mixChannels_);
  Mix_AllocateChannels(1 + effectChannels_);
  Mix_ReserveChannels(1);  // the music channel is never taken for an effect
  Mix_GroupChannels(1, effectChannels_, kEffectGroup);
  Log::Info("audio on the " + DriverName() + " driver, " + std::to_string(effectChannels_) +
            " effect channels");
}

MixerAudioDevice::~MixerAudioDevice() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // The maker uses the cache and the mixer, so it must end before either goes; this waits for a
  // track in progress. Halting comes afterwards because that track may still have started playing.
  if (maker_.joinable()) maker_.join();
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

size_t MixerAudioDevice::CachedClips() const {
  std::lock_guard lock(mutex_);
  return clips_.size();
}

bool MixerAudioDevice::Preparing() const {
  std::lock_guard lock(mutex_);
  // A track being made has left the queue but is not cached yet, so both are checked.
  return !queue_.empty() || !making_.empty();
}

// Called by the maker without the lock: it reads only the mixer format, which stays fixed after
// construction.
MixerAudioDevice::Clip MixerAudioDevice::MixerClip(const std::string& path) const {
  Clip clip;
  clip.samples = ToMixerFormat(SynthesizeClip(path), mixRate_, mixFormat_, mixChannels_);
  if (!clip.samples.empty()) {
    // The chunk points into the samples without copying them. Moving the Clip keeps the vector's
    // buffer, so the pointer stays valid.
    clip.chunk.reset(
        Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size())));
  }
  return clip;
}

Mix_Chunk* MixerAudioDevice::ClipNow(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second.chunk.get();
  Clip clip;
  if (const auto file = FindAudioFile(root_, path)) {
    clip.chunk.reset(Mix_LoadWAV(file->string().c_str()));
    if (!clip.chunk)
      Log::Warning("cannot play " + file->string() + " (" + Mix_GetError() + "); synthesising it");
  }
  if (!clip.chunk) clip = MixerClip(path);
  if (!clip.chunk) Log::Warning("no sound for " + path + ": " + Mix_GetError());
  // A clip without a chunk is cached too, so a failed path is neither tried nor logged again while
  // its entry stays.
  return clips_.emplace(path, std::move(clip)).first->second.chunk.get();
}

bool MixerAudioDevice::QueueMusic(const std::string& path) {
  if (!maker_.joinable()) {
    try {
      // Started on first need. The new thread waits for the mutex the caller holds.
      maker_ = std::thread([this] { MakeMusic(); });
    } catch (const std::system_error&) {
      return false;  // no threads here: made when played
    }
  }
  // A track already being made is not queued twice; the maker checks on finishing whether it is
  // wanted.
  if (path != making_) {
    std::erase(queue_, path);
    queue_.push_front(path);
    wake_.notify_one();
  }
  return true;
}

void MixerAudioDevice::MakeMusic() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    const std::string path = queue_.front();
    queue_.pop_front();
    if (clips_.contains(path)) continue;
    making_ = path;
    lock.unlock();
    Clip clip = MixerClip(path);
    lock.lock();
    making_.clear();
    // The request may have changed during synthesis; a track nobody asks for any more is
    // discarded.
    if (path == wanted_ || path == prepared_) {
      clips_.emplace(path, std::move(clip));
      StartWantedMusic();
    }
  }
}

void MixerAudioDevice::StartWantedMusic() {
  if (wantedPlaying_ || wanted_.empty()) return;
  auto found = clips_.find(wanted_);
  if (found == clips_.end()) return;
  // Set even without a chunk, and it stays set after a track that does not loop has ended, so one
  // request starts at most once.
  wantedPlaying_ = true;
  if (Mix_Chunk* chunk = found->second.chunk.get()) {
    Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
    Mix_PlayChannel(kMusicChannel, chunk, wantedLoops_ ? -1 : 0);
  }
}

void MixerAudioDevice::DropOldMusic() {
  std::erase_if(clips_, [this](const auto& entry) {
    return IsMusicPath(entry.first) && entry.first != wanted_ && entry.first != prepared_;
  });
}

void MixerAudioDevice::PlayMusic(const std::string& path, bool loop) {
  std::lock_guard lock(mutex_);
  Mix_HaltChannel(kMusicChannel);
  wanted_ = path;
  wantedLoops_ = loop;
  wantedPlaying_ = false;
  if (prepared_ == path) prepared_.clear();
  // Runs after wanted_ is set, so a clip prepared for this path survives.
  DropOldMusic();
  const bool made = clips_.contains(path) || FindAudioFile(root_, path);
  if (!made && IsMusicPath(path) && QueueMusic(path)) return;  // starts when it is made
  ClipNow(path);
  StartWantedMusic();
}

void MixerAudioDevice::PrepareMusic(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (clips_.contains(path) || FindAudioFile(root_, path) || path == making_) return;
  prepared_ = path;
  // QueueMusic puts the path in front; it moves to the back under the same lock, so the maker
  // never sees it there.
  if (QueueMusic(path)) {
    // Behind a track that is wanted now.
    std::erase(queue_, path);
    queue_.push_back(path);
  }
}

void MixerAudioDevice::StopMusic() {
  std::lock_guard lock(mutex_);
  Mix_HaltChannel(kMusicChannel);
  // With no wanted track, one still being made will not start when it is ready.
  wanted_.clear();
}

void MixerAudioDevice::SetMusicVolume(float volume) {
  std::lock_guard lock(mutex_);
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
}

void MixerAudioDevice::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudioDevice::PlaySound(const std::string& path, float volume) {
  std::lock_guard lock(mutex_);
  PlayEffect(ClipNow(path), soundVolume_ * volume, Hearing{});
}

void MixerAudioDevice::PlaySoundAt(const std::string& path, Vec2 position, float volume) {
  // The listener is called before locking, so it may take its time or call the device without a
  // deadlock.
  const Hearing hearing = listener_ ? listener_(position) : Hearing{};
  std::lock_guard lock(mutex_);
  PlayEffect(ClipNow(path), volume * hearing.gain, hearing);
}

void MixerAudioDevice::PlayEffect(Mix_Chunk* chunk, float volume, Hearing hearing) {
  if (!chunk || volume <= 0.0f) return;
  // Channel -1 means the first free unreserved one, so music is never picked.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    // Every effect channel is busy: the sound that started longest ago makes room.
    const int oldest = Mix_GroupOldest(kEffectGroup);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    channel = Mix_PlayChannel(oldest, chunk, 0);
    if (channel < 0) return;
  }
  // Volume and panning belong to the channel and may remain from an earlier sound, so both are set
  // for each effect.
  Mix_Volume(channel, MixVolume(volume));
  int left = 255, right = 255;
  PanLevels(hearing.pan, left, right);
  Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

}  // namespace engine::audio
