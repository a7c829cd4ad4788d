#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

class JiaGongItemUI;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

/// The jeweller's view of the inventory: the recipe rows and one-click decomposition of every
/// unlocked magic-or-better piece of equipment in the bag.
class JiaGongUI : public engine::Behaviour {
 public:
  static JiaGongUI& Make(engine::Object& parent);

  engine::Ref<engine::ui::Button> YiJianFenJieButton;
  /// The rows' parent (a scrolled list).
  engine::Ref<engine::Object> FuJi;

  /// The view is fixed; its rows are made from the crafting table the first time it shows.
  void SetUI();
  void YiJianFenJie();
  const std::vector<engine::Ref<JiaGongItemUI>>& Rows() const { return rows; }

  /// The stacks a decomposition of `total` units makes with a stack limit of `max`.
  static std::vector<int32_t> FenJieShuLiang(int32_t total, int32_t max);

 private:
  std::vector<ItemPtr> fenJieList;
  std::vector<engine::Ref<JiaGongItemUI>> rows;
};
