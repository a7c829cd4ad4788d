#pragma once

#include <cstdint>

#include "creatures/ShengWuClass.h"

/// A monster. The scene manager takes it from the pool "GuaiWu", places it and calls
/// SetGuaiWu; its table values, states and death come with the living world.
class GuaiWu : public ShengWuClass {
 public:
  static constexpr const char* kPool = "GuaiWu";

  /// Configures this monster from monster row `id`, difficulty column `nanDu`.
  virtual void SetGuaiWu(int32_t id, int32_t nanDu);
  /// Chooses the minimap marker from the quest state.
  virtual void GengXinMiNiMapIcon() { ++markerRefreshCount; }

  int32_t GuaiWuID() const { return guaiWuID; }
  int MarkerRefreshCount() const { return markerRefreshCount; }

 protected:
  int32_t guaiWuID = 0;
  int markerRefreshCount = 0;
};
