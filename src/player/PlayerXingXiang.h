#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}

/// The character's stack of picture layers. It swaps the layer pictures to match the
/// equipment, switches to the ghost look while the character is dead, and shows or hides the
/// weapon layers for attack animations. The layers are children of its object; the ones the
/// scene did not give it are made when it wakes.
class PlayerXingXiang : public engine::Behaviour {
 public:
  static constexpr const char* kBareBody = "PlayerSprite/Shen_0";
  static constexpr const char* kBareFootL = "PlayerSprite/Jiao_L_0";
  static constexpr const char* kBareFootR = "PlayerSprite/Jiao_R_0";
  static constexpr const char* kBareHand = "PlayerSprite/Shou_0";

  void Awake() override;

  /// Refreshes the layers from the equipment: helmet and hair, body, feet, hands, weapons.
  void GengXinXingXiang();
  /// Ghost look on (`t`) or off.
  void SetYouLing(bool t);
  /// Shows (`b` true) or hides weapon layer `i`: 0 the main hand, any other the off hand.
  void YinCangWuQi(int i, bool b);
  void YinCangWuQi_L() { YinCangWuQi(0, false); }
  void XianShiWuQi_L() { YinCangWuQi(0, true); }
  bool IsYouLing() const;

  engine::Ref<engine::Sprite> Tou, Shen, Shou_L, Shou_R, Jiao_L, Jiao_R, YanJingWaiXiang, TouFa,
      TouKui, WuQi_L, WuQi_R, ChiBang, ZuoQi;
  engine::Ref<engine::Object> PlayerGO;
  engine::Ref<engine::Object> YouLingGO;

 private:
  void BuildLayers();
};
