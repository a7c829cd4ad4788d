#pragma once

#include <cstdint>

#include "engine/Color.h"

/// Colours of the item texts.
class GetColor {
 public:
  /// The colour of an item quality; white for low, normal, superior and unknown values.
  static engine::Color GetItemQuaColor(int32_t quality);
};
