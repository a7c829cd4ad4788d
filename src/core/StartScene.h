#pragma once

#include "core/GameConfig.h"

namespace engine {
class Runtime;
}

/// Fills the persistent start scene: the game flow, the scene loader, music, the UI shell
/// and its prompts, the camera, the player character and its pet. The game starts on the
/// first frame after this (the version check runs from GameManager's Start).
void BuildStartScene(engine::Runtime& runtime, const GameConfig& config);
