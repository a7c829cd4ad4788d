#pragma once

#include <string>

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"

/// One floating combat number as drawn: an outlined text in the damage colour that pops in,
/// jumps away from the attacker's side and fades, then hides itself back into the pool
/// "TX_Text" when its "Play" clip ends. Sizes are for a phone held at arm's length: a
/// number the character deals is a third of a tile high, one it takes bigger still.
class TextTeXiao : public engine::Behaviour, public ITextTeXiao {
 public:
  /// Seconds of the jump and of the "Play" clip.
  static constexpr float kDuration = 0.9f;
  static constexpr float kDealtSize = 9.0f;
  static constexpr float kTakenSize = 11.0f;

  void Awake() override;
  void OnDestroy() override;
  void SetLook(Look l) override;
  void SetText(bool isL, const std::string& text, engine::Color colour) override;

 private:
  Look look = Look::Dealt;
  void BackToPool();
  int endListener = 0;
};

/// How long the level-up burst ("TeXiao/LevelUp") shows.
float TeXiaoLevelUpSeconds();

/// Registers the drawn floating text, the hit effects ("TeXiao/TX_Hit", ...) and the level-up
/// burst as the templates the pools build from. Call it before the maps register their plain
/// stand-ins (a name already registered is kept). Safe to call again.
void RegisterTeXiaoViews();
