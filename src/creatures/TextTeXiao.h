#pragma once

#include <string>

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"

/// One floating combat number as drawn: an outlined text in the damage colour that pops in,
/// jumps away from the attacker's side and fades, then hides itself back into the pool
/// "TX_Text" when its "Play" clip ends.
class TextTeXiao : public engine::Behaviour, public ITextTeXiao {
 public:
  /// Seconds of the jump and of the "Play" clip.
  static constexpr float kDuration = 0.9f;

  void Awake() override;
  void OnDestroy() override;
  void SetText(bool isL, const std::string& text, engine::Color colour) override;

 private:
  void BackToPool();
  int endListener = 0;
};

/// Registers the drawn floating text and the hit effects ("TeXiao/TX_Hit", ...) as the
/// templates the pools build from. Call it before the maps register their plain stand-ins
/// (a name already registered is kept). Safe to call again.
void RegisterTeXiaoViews();
