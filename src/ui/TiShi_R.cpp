/*
 * Fills an item notice and starts its clip. The item overload works out the count, the shine and
 * the full name, then passes them to the general overload, which writes the widgets and fires
 * "Play" last.
 */
#include "ui/TiShi_R.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"

// Up to 4 characters fit the base width; each further one adds 20, so 10 characters give 200 + 6 *
// 20 = 320.
float TiShi_R::Width(int n) {
  return n <= 4 ? 200.0f : 200.0f + static_cast<float>(n - 4) * 20.0f;
}

void TiShi_R::SetTiShi(const std::shared_ptr<ItemClass>& item, int y) {
  if (!item) return;
  int32_t quantity = item->ItemConut();
  // Only stackable items are raised to the arrival count: a stack reporting 2 that arrived with 5
  // shows "+5".
  if (item->ItemConutMax() > 1 && quantity < y) quantity = y;
  const bool shine = item->ItemQualityEnum() > ItemQuality::Magic;
  SetTiShi(item->ItemSprite(), item->ItemColor(), shine, "", item->CiZhuiName() + item->ItemName(),
           std::to_string(quantity), "");
}

void TiShi_R::SetTiShi(const std::string& icon, engine::Color colour, bool shine,
                       const std::string& level, const std::string& title,
                       const std::string& quantity, const std::string& tip) {
  if (engine::ui::RectTransform* rt = RT.Get()) {
    rt->SetSize({Width(engine::ui::CharacterCount(title)), 100.0f});
  }
  if (engine::ui::Image* frame = IconKuang.Get()) frame->color = colour;
  if (engine::ui::Image* img = IconImage.Get()) {
    img->path = icon;
    // Set both ways on each call, because a pooled notice still has the state of its last use.
    img->GetObject().SetActive(!icon.empty());
  }
  if (engine::Object* s = ShanGuangGO.Get()) s->SetActive(shine);
  if (engine::ui::Text* t = LevelText.Get()) {
    t->SetText(level);
    t->GetObject().SetActive(!level.empty());
  }
  if (engine::ui::Text* t = BiaoTiText.Get()) {
    t->SetText(title);
    t->color = colour;
  }
  if (engine::ui::Text* t = ShuLiangText.Get()) t->SetText("+" + quantity);
  if (engine::ui::Text* t = TiShiText.Get()) {
    t->SetText(tip);
    t->GetObject().SetActive(!tip.empty());
  }
  Fire("Play");
}
