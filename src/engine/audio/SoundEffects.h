#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/Pcm.h"

namespace engine::audio {

/// The short sounds the engine can make on its own.
enum class EffectKind {
  Hit,
  Block,
  MonsterDeath,
  PlayerDeath,
  PickUp,
  Gold,
  LevelUp,
  Potion,
  Teleport,
  QuestAccept,
  QuestDone,
  Click,
  Error,
  Generic,  ///< any other name: a blip whose pitch comes from the seed
};

/// The kind named by the last part of a resource path, ignoring case, "_", "-" and spaces
/// ("Sound/SE/Level_Up" is LevelUp); anything else is Generic.
EffectKind EffectKindForName(std::string_view path);

/// A short mono effect, well under two seconds. `seed` only varies Generic blips.
PcmClip SynthesizeEffect(EffectKind kind, uint32_t seed, int sampleRate);

}  // namespace engine::audio
