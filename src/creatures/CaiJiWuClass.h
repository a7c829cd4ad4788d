#pragma once

#include <cstdint>

#include "creatures/CreatureEnums.h"
#include "engine/Behaviour.h"

/// A gatherable (ore, herb, fishing spot) placed by the scene manager on a spawn point.
/// Its gathering behaviour comes with the living world; here it is configured and refreshed.
class CaiJiWuClass : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "CaiJiWuPin";

  virtual void SetCaiJi(CaiJiLeiXing kind, int32_t id);
  /// Refreshes the minimap marker from the quest state.
  virtual void GengXinZhuangTai() { ++refreshCount; }

  CaiJiLeiXing CaiJiLei() const { return caiJiLei; }
  int32_t CaiJiID() const { return caiJiID; }
  int RefreshCount() const { return refreshCount; }

 protected:
  CaiJiLeiXing caiJiLei = CaiJiLeiXing::KuangShi;
  int32_t caiJiID = 0;
  int refreshCount = 0;
};
