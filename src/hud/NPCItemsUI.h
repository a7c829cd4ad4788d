#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

class BeiBaoGe;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The blacksmith's view of the inventory: the stock in a grid (an item opens the item page
/// in buy mode), selling all ordinary equipment in one press, repairing all worn equipment.
class NPCItemsUI : public engine::Behaviour {
 public:
  static constexpr int kGeZiShu = 20;

  static NPCItemsUI& Make(engine::Object& parent);

  engine::Ref<engine::Object> GeZiFuJi;
  std::vector<engine::Ref<BeiBaoGe>> GeZis;
  engine::Ref<engine::ui::Button> HuiShouButton;
  engine::Ref<engine::ui::Button> XiuLiButton;
  engine::Ref<engine::ui::Text> XiuLiText;

  void SetUI();
  /// Sells every unlocked weapon, armour, pet and mount of quality up to socketed.
  void HuiShou();
  void XiuLiAllZhuangBei();

 private:
  std::vector<ItemPtr> laJiList;
};
