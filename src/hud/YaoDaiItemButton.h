#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// One belt button: the belt item's icon and count; a tap drinks it, and a one-second sweep
/// over the icon blocks the next tap (which says "TS_NoUse" instead).
class YaoDaiItemButton : public engine::Behaviour {
 public:
  static constexpr float kCoolDown = 1.0f;

  engine::Ref<engine::Object> FuJi;  ///< the content group, hidden while empty
  engine::Ref<engine::ui::Button> MyButton;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::ui::Image> TimeImage;  ///< the cooldown sweep
  engine::Ref<engine::ui::Text> ShuLiangText;
  engine::Ref<engine::ui::Text> JianText;  ///< the key that drinks it (1 to 6)

  /// Builds the button's parts at `size` canvas units.
  void Build(float size, int keyNumber);
  void Awake() override;

  void SetYaoDaiItem(ItemPtr it);
  void SetIcon();
  /// The tap: in cooldown the error line, else the item is used.
  void DianJi();
  void UserItem();
  /// Drinks the item when one of its effects is of kind `leiXing` and no cooldown runs.
  bool ZiDongHeYao(int32_t leiXing);
  void FixedUpdate(float step) override;

  const ItemPtr& Item() const { return item; }
  bool IsCD() const { return isCD; }
  float Time() const { return time; }
  /// Whether the button has an effect of kind `leiXing` ready (for the pad's shoulder keys).
  bool HasEffect(int32_t leiXing) const;

 private:
  ItemPtr item;
  float time = 0.0f;
  bool isCD = false;
};
