/*
 * Connects the game to the sound device. Wanted decides whether a run plays sound, and Install
 * then hands the runtime a device that asks the main camera where each sound is heard. Export
 * needs neither and writes the sounds to files.
 */
#include "app/audio/GameAudio.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "sound/SoundPaths.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/mixer/MixerAudioDevice.h"
#include "engine/render/Camera2D.h"

namespace gameaudio {
namespace {

// The first camera that draws to no texture decides; without one, a default Hearing is returned.
engine::audio::Hearing HeardThroughMainCamera(engine::Runtime& runtime, engine::Vec2 world) {
  const engine::Vec2 screen = engine::Platform::ScreenSize();
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  for (const engine::Camera2D* camera : runtime.FindComponents<engine::Camera2D>()) {
    if (!camera->TargetTexture().empty()) continue;  // the minimap's camera
    return engine::audio::HearingFromScreen(camera->WorldToScreen(world, w, h), w, h);
  }
  return {};
}

}  // namespace

// simulated is tested first, so naming a driver cannot turn sound on there.
bool Wanted(bool headless, bool simulated) {
  if (simulated) return false;
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return !headless || (driver && *driver);
}

bool Install(engine::Runtime& runtime, const std::filesystem::path& audioRoot) {
  engine::audio::MixerAudioDevice::Options options;
  options.audioRoot = audioRoot;
  std::unique_ptr<engine::audio::MixerAudioDevice> device;
  try {
    // A constructor that throws leaves the runtime's audio device as it was.
    device = std::make_unique<engine::audio::MixerAudioDevice>(options);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("no sound: ") + e.what());
    return false;
  }
  // Set before the move below, after which device is null. The listener keeps a reference to
  // runtime, which must outlive it.
  device->SetListener(
      [&runtime](engine::Vec2 world) { return HeardThroughMainCamera(runtime, world); });
  runtime.SetAudioDevice(std::move(device));
  return true;
}

int Export(const std::filesystem::path& dir) {
  const auto paths = soundpaths::All();
  const int written = engine::audio::ExportAudio(paths, dir);
  std::cout << "wrote " << written << " of " << paths.size() << " sounds to " << dir.string()
            << '\n';
  // One sound not written is enough for exit code 1.
  return written == static_cast<int>(paths.size()) ? 0 : 1;
}

}  // namespace gameaudio
