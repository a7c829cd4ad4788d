#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

/// One item's description box: frame and name in the quality colour, the property lines, the
/// socket row and the lock toggle. (The description lines themselves are ItemMiaoShu, built
/// by the item.)
class ItemMiaoShuUI : public engine::Behaviour {
 public:
  /// Builds a box of `size` under `parent`.
  static ItemMiaoShuUI& Make(engine::Object& parent, const std::string& name, engine::Vec2 size);

  engine::Ref<engine::ui::RectTransform> WenBenRt;
  engine::Ref<engine::ui::Button> SuoButton;
  std::array<std::string, 2> SuoSprites;  ///< unlocked, locked
  engine::Ref<engine::ui::Image> UIImage;
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> ShuXingText;
  engine::Ref<engine::Object> AllAoCao;
  std::vector<engine::Ref<engine::ui::Image>> AoCaos;
  /// What a lock change redraws (the inventory).
  std::function<void()> onSuo;
  /// False for a box that only shows (the hover box): no lock toggle there.
  bool showSuo = true;

  void SetUI(const ItemPtr& item);
  /// The lock toggle: shown for the character's own equipment, jewels, gems and runes.
  void GengXinSuo();
  /// The lock toggle's handler.
  void SetSuo();

  const ItemPtr& DangQianItem() const { return dangQianItem; }
  /// Lines x 45 + 340 with sockets, + 240 without.
  static float GaoDu(const ItemClass& item);

 private:
  ItemPtr dangQianItem;
};
