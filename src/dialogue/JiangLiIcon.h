#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "quests/QuestClass.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// One reward of a quest page: the item's picture and, below it, its name and amount.
class JiangLiIcon : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "JiangLiIcon";

  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Text> jiangLiText;

  /// The reward's item picture and "name: amount".
  void SetIcon(const QuestJiangLi& jl);
  /// The picture of item `id` and the bare number `s`.
  void SetIcon(int32_t id, int32_t s);
  /// Hides the icon and gives it back to its pool.
  void YinCang();
};
