#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/TiShiWidget.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

/// One text notice: an icon, an optional exclamation mark, a title and a few lines of text;
/// it slides in and fades ("Play").
class UI_TiShi_R_WenBen : public TiShiWidget {
 public:
  engine::Ref<engine::ui::RectTransform> RT;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::Object> TanHaoGO;
  engine::Ref<engine::ui::Text> BiaoTiText;
  engine::Ref<engine::ui::Text> NeiRongText;

  void SetTiShi(const std::string& icon, bool tanHao, const std::string& title,
                const std::string& content);
  /// Hides the notice and returns it to its list.
  void YinCang() { HideAndGiveBack(); }

  /// The notice's height for content of that many characters.
  static float Height(int contentCharacters);
};
