#pragma once

#include <string>

#include "creatures/CreatureEnums.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

/// Spawns the floating combat texts of a map. Its own object is the text layer (local
/// coordinates equal world coordinates); it registers itself as Instance when created.
class TX_TextPool : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "TX_Text";
  static constexpr const char* kTemplate = "TeXiao/TX_Text";

  static TX_TextPool* Instance();
  void Awake() override;
  void OnDestroy() override;

  /// A text at the victim, a little above it, floating away from the attacker, in the
  /// colour of `leiXing`. Damage the character takes (`onCharacter`) is drawn bigger, with a
  /// minus before a number, and physical damage in kTakenColour instead of white.
  void PlayDamageTextTX(DamageEnum leiXing, float ax, float ay, float vx, float vy,
                        const std::string& text, bool onCharacter = false);

  /// Physical damage the character takes: a warm red no element uses.
  static engine::Color TakenColor() { return engine::Color::FromBytes(255, 96, 72); }

  engine::Object& FuJi() const { return GetObject(); }

 private:
  /// A text object from the pool, under the layer at (x, y), shown.
  engine::Object* Take(float x, float y);
};
