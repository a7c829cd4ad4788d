#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Installed.h"

// What a creature asks of the widgets that float with it (the HUD's own widgets implement
// these when they arrive; CreatureTemplates registers plain ones meanwhile), of the camera and
// of the HUD.

/// The HP bar above a creature.
class IXueTiao {
 public:
  virtual ~IXueTiao() = default;
  /// Life `v` of `max` (v may be below 0 just before a creature dies).
  virtual void SetXieTiao(int64_t v, int64_t max) = 0;
};

/// One floating combat text, taken from the pool "TX_Text": shows `text` in `colour`,
/// floats to the left when `isL`, and returns itself to its pool. Its look (set before the
/// text) tells damage dealt from damage the character takes.
class ITextTeXiao {
 public:
  enum class Look { Dealt, Taken };
  virtual ~ITextTeXiao() = default;
  virtual void SetLook(Look look) = 0;
  virtual void SetText(bool isL, const std::string& text, engine::Color colour) = 0;
};

/// The camera that follows the character: its light ring and its shake on a hit.
class IPlayerCamera : public engine::Installed<IPlayerCamera> {
 public:
  virtual ~IPlayerCamera() = default;
  /// The light ring's radius: the character's view radius.
  virtual void SetZheZhaoSize(float fanWei) = 0;
  virtual void Shake() = 0;
};

class NPC;

/// The HUD's context buttons (talk, trade, craft) for the NPC whose area the character is in.
class INPCHud : public engine::Installed<INPCHud> {
 public:
  virtual ~INPCHud() = default;
  /// With `b`, `npc` is at hand; without, the character has left (npc is nullptr).
  virtual void SetNPC(bool b, NPC* npc) = 0;
};
