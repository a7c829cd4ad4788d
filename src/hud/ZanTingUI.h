#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

/// The world's pause. While the game is in play the world stands still when the settings
/// are open (Escape, pad Start, the HUD's button), when the window has lost the focus or is
/// minimised, and, by a setting that is on by default, while a full panel is open: the bag
/// with its shop and crafting views, the attribute sheet and the NPC panel. Paused, the
/// runtime's game time stops (no fixed steps, no timers, no world tweens: nothing hits,
/// nothing spawns, no buff runs out), while the UI, the prompts and the music go on in real
/// time, and "Paused" shows at the top of the screen. Everything it decides comes from the
/// panels and the window's focus events, so a recorded run pauses where the original did.
class ZanTingUI : public engine::Behaviour {
 public:
  enum class Reason { None, SheZhi, Panel, Focus, Minimised };

  static ZanTingUI* Instance();

  void Awake() override;
  void OnDestroy() override;
  /// Decides at the end of every frame, so the next frame runs paused or not.
  void LateUpdate(float dt) override;

  bool IsPaused() const { return reason != Reason::None; }
  Reason Why() const { return reason; }
  /// What the panels and the window ask for now (the next frame's reason).
  Reason Wanted() const;

 private:
  void Apply(Reason r);

  Reason reason = Reason::None;
  float scaleBefore = 1.0f;
  engine::Ref<engine::Object> banner;
};
