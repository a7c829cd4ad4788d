#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/TiShiWidget.h"

namespace engine::ui {
class Text;
}

/// One toast: a line of text that rises in, holds and fades ("TanRuTiShi").
class UI_TiShi : public TiShiWidget {
 public:
  static constexpr float kFontSize = 34.0f;

  engine::Ref<engine::ui::Text> tiShiText;

  /// Sets the text in `colour` at `fontSize` (a pooled toast takes the look of each call)
  /// and fires "TanRuTiShi".
  void PlayTiShi(const std::string& text, engine::Color colour = engine::Color::White(),
                 float fontSize = kFontSize);
  /// Hides the toast and returns it to the toast list (the clip's end calls it).
  void YinCang() { HideAndGiveBack(); }
};
