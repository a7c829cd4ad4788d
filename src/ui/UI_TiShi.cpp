/*
 * Writes a toast's text, colour and size, then fires its clip from the start trigger.
 */
#include "ui/UI_TiShi.h"

#include "engine/ui/Text.h"

void UI_TiShi::PlayTiShi(const std::string& text, engine::Color colour, float fontSize) {
  if (engine::ui::Text* t = tiShiText.Get()) {
    t->SetText(text);
    t->color = colour;
    t->fontSize = fontSize;
  }
  Fire("TanRuTiShi");
}
