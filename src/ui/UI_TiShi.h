#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/TiShiWidget.h"

namespace engine::ui {
class Text;
}

/// One toast: a line of text that rises in, holds and fades ("TanRuTiShi").
class UI_TiShi : public TiShiWidget {
 public:
  engine::Ref<engine::ui::Text> tiShiText;

  /// Sets the text and fires "TanRuTiShi".
  void PlayTiShi(const std::string& text);
  /// Hides the toast and returns it to the toast list (the clip's end calls it).
  void YinCang() { HideAndGiveBack(); }
};
