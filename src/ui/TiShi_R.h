#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/TiShiWidget.h"

class ItemClass;
namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

/// One item notice: the item's icon in a frame of its colour, its name, "+count", and
/// optionally a level, a tip and a shine for rare finds; it slides in and fades ("Play").
class TiShi_R : public TiShiWidget {
 public:
  engine::Ref<engine::ui::RectTransform> RT;
  engine::Ref<engine::ui::Image> IconKuang;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::Object> ShanGuangGO;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::ui::Text> BiaoTiText;
  engine::Ref<engine::ui::Text> ShuLiangText;
  engine::Ref<engine::ui::Text> TiShiText;

  /// The notice of an item received; `y` is the count it arrived with (a stack that merged
  /// into others reports fewer than it brought).
  void SetTiShi(const std::shared_ptr<ItemClass>& item, int y);
  /// The general notice. An empty icon path hides the icon; empty level and tip are hidden.
  void SetTiShi(const std::string& icon, engine::Color colour, bool shine, const std::string& level,
                const std::string& title, const std::string& quantity, const std::string& tip);
  /// Hides the notice and returns it to its list.
  void YinCangZiJi() { HideAndGiveBack(); }

  /// The notice's width for a title of that many characters.
  static float Width(int titleCharacters);
};
