#pragma once

#include <cstdlib>
#include <memory>

#include "art/GameArt.h"
#include "engine/Runtime.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"

/// Gives the runtime the software renderer in memory, so its frames are drawn as the game
/// draws them (no display needed); the runtime owns it.
inline engine::SdlRenderDevice* AttachHeadlessDevice(engine::Runtime& runtime) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::Resources::Instance().SetPictureMaker(&art::Picture);
  engine::SdlRenderDevice::Options o;
  o.headless = true;
  auto device = std::make_unique<engine::SdlRenderDevice>(o);
  engine::SdlRenderDevice* screen = device.get();
  runtime.SetRenderDevice(std::move(device));
  return screen;
}
