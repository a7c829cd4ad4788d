#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

// What a creature asks of the widgets that float with it. The HUD's own widgets implement
// these when they arrive; CreatureTemplates registers plain ones meanwhile.

/// The HP bar above a creature.
class IXueTiao {
 public:
  virtual ~IXueTiao() = default;
  /// Life `v` of `max` (v may be below 0 just before a creature dies).
  virtual void SetXieTiao(int64_t v, int64_t max) = 0;
};

/// One floating combat text, taken from the pool "TX_Text": shows `text` in `colour`,
/// floats to the left when `isL`, and returns itself to its pool.
class ITextTeXiao {
 public:
  virtual ~ITextTeXiao() = default;
  virtual void SetText(bool isL, const std::string& text, engine::Color colour) = 0;
};
