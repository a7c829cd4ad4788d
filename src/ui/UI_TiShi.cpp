#include "ui/UI_TiShi.h"

#include "engine/ui/Text.h"

void UI_TiShi::PlayTiShi(const std::string& text) {
  if (engine::ui::Text* t = tiShiText.Get()) t->SetText(text);
  Fire("TanRuTiShi");
}
