#pragma once

#include <functional>
#include <string>

#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "items/ItemClass.h"

namespace engine {
class CircleCollider2D;
class Label;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// An item lying on the ground, placed by the scene manager. It jumps to where it lands (no
/// pick-up meanwhile), shows its picture, quality glow and name, and goes back to the pool
/// "DiaoLuoWu" when the character or the pet touches it and the bag takes it, or after 30 s.
/// The name follows the language setting.
class DiaoLuoItem : public engine::Behaviour, public ILanguageLabel {
 public:
  static constexpr const char* kPool = "DiaoLuoWu";
  static constexpr float kXiaoShiTime = 30.0f;  ///< seconds on the ground
  static constexpr float kJumpTime = 0.5f;

  /// Who takes an item picked up from the ground: true when it went into the bag. Unset, the
  /// character in the world takes it.
  using ShiQuFunc = std::function<bool(const ItemPtr&)>;
  static void SetShiQuFunc(ShiQuFunc f);

  /// isDiu: thrown away by the player (lands 30 units off on both axes), else loot (within
  /// 20 on each axis).
  virtual void SetItem(ItemPtr item, bool isDiu);
  /// The pick-up: gone when the bag took it (or it holds nothing), left lying otherwise.
  void ShiQuItem();
  void YinCang();
  /// Reads the item's name again in the current language and shows it.
  void SetLanguageTextName() override;

  void Update(float dt) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  const ItemPtr& Item() const { return item; }
  bool IsDiu() const { return isDiu; }
  float XiaoShiTime() const { return xiaoShiTime; }
  /// True once the jump ended: the character and the pet can pick it up. An item the player
  /// threw away waits until the character has walked away from it and come back.
  bool CanShiQu() const;
  /// How far the character must walk from a thrown item before it can be picked up again.
  static constexpr float kLiKaiDistance = 64.0f;
  bool IsDengDaiLiKai() const { return dengDai != DengDai::None; }
  /// The glow colour of a quality; nothing below Rare.
  static bool GuangXiaoColor(ItemQuality q, engine::Color& out);

  // ---- set on the template ----
  engine::Ref<engine::CircleCollider2D> Trigger;
  engine::Ref<engine::Sprite> GuangXiaoSprite;
  engine::Ref<engine::Sprite> ItemIcon;
  engine::Ref<engine::Label> ItemName;
  /// A dark plate behind the name, so it reads on grass, sand and snow alike.
  engine::Ref<engine::SpriteRenderer> NamePlate;

  /// Every drop is drawn this big, whatever its picture's size (world units).
  static constexpr float kIconSize = 14.0f;
  static constexpr float kNameSize = 6.0f;
  /// The width of the plate behind `text` at kNameSize: wide (CJK) letters count double.
  static float PlateWidth(const std::string& text);

 protected:
  void SetItemICon();
  void ShowName();
  std::string NameText() const;

  ItemPtr item;
  float xiaoShiTime = 0.0f;
  bool isDiu = false;

 private:
  /// A thrown item's wait: for the character to leave it, then to come back to it.
  enum class DengDai { None, LiKai, HuiLai };
  void LetShiQu();
  void FollowDengDai();
  DengDai dengDai = DengDai::None;
  bool landed = false;
  engine::TweenHandle jump;
};
