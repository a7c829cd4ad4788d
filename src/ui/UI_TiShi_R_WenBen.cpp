/*
 * Fills a text notice, sizes it by the length of its content and fires "Play" once the widgets are
 * set.
 */
#include "ui/UI_TiShi_R_WenBen.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

// The integer division counts only full groups of 12 characters: 30 characters give 2 * 26 + 120 =
// 172, and anything under 12 stays at 120.
float UI_TiShi_R_WenBen::Height(int n) {
  return static_cast<float>(n / 12) * 26.0f + 120.0f;
}

void UI_TiShi_R_WenBen::SetTiShi(const std::string& icon, bool tanHao, const std::string& title,
                                 const std::string& content) {
  if (engine::ui::RectTransform* rt = RT.Get()) {
    rt->SetSize({480.0f, Height(engine::ui::CharacterCount(content))});
  }
  if (engine::ui::Image* img = IconImage.Get()) {
    img->path = icon;
    img->GetObject().SetActive(!icon.empty());
  }
  if (engine::Object* mark = TanHaoGO.Get()) mark->SetActive(tanHao);
  if (engine::ui::Text* t = BiaoTiText.Get()) t->SetText(title);
  if (engine::ui::Text* t = NeiRongText.Get()) t->SetText(content);
  Fire("Play");
}
