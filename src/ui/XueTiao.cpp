/*
 * Turns a value and its maximum into a bar's fill, colour and "v/max" text. The public setters end
 * in SetFill, which records the fraction and draws it on the UI image, the world sprite or both,
 * whichever are set; SetXieTiao also recolours the bar from the same fraction. MakeTouDingXueTiao
 * assembles the sprite form with neither image nor text, so SetText has nothing to do there.
 */
#include "ui/XueTiao.h"

#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"

namespace {

// A maximum of zero counts as an empty bar, which avoids the division. The result is not limited
// here: 150 of 100 gives 1.5.
float Ratio(int64_t v, int64_t max) {
  return max == 0 ? 0.0f : static_cast<float>(v) / static_cast<float>(max);
}

}  // namespace

// Both limits are inclusive: 50 of 100 is green, 49 is orange and 25 is already red.
engine::Color XueTiao::XieColor(float f) {
  if (f >= 0.5f) return kGreen;
  if (f <= 0.25f) return kRed;
  return kOrange;
}

void XueTiao::SetXieTiao(int64_t v, int64_t max) {
  const float f = Ratio(v, max);
  SetFill(f);
  SetColor(XieColor(f));
  SetText(v, max);
}

void XueTiao::SetLanTiao(int64_t v, int64_t max) {
  SetFill(Ratio(v, max));
  SetText(v, max);
}

void XueTiao::SetTiao(float t) {
  SetFill(t);
}

void XueTiao::SetFill(float t) {
  // The fraction is stored as given, so Fill() can report 1.5 while the bar is drawn full.
  fill = t;
  const float shown = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (engine::ui::Image* image = XueTiaoImage.Get()) image->SetFillAmount(shown);
  if (engine::SpriteRenderer* s = XueTiaoSprite.Get()) {
    // SetSize takes both dimensions, so the sprite's height is read back and kept, or 3 units when
    // it has none. At full width 24, 30 of 40 draws 18 units wide.
    const std::optional<engine::Vec2> size = s->Size();
    s->SetSize(engine::Vec2{spriteWidth * shown, size ? size->y : 3.0f});
  }
}

void XueTiao::SetColor(engine::Color c) {
  if (engine::ui::Image* image = XueTiaoImage.Get()) image->color = c;
  if (engine::SpriteRenderer* s = XueTiaoSprite.Get()) s->SetColor(c);
}

void XueTiao::SetText(int64_t v, int64_t max) {
  if (engine::ui::Text* text = XueLiangText.Get()) {
    text->SetText(std::to_string(v) + "/" + std::to_string(max));
  }
}

engine::Color XueTiao::FillColor() const {
  if (const engine::ui::Image* image = XueTiaoImage.Get()) return image->color;
  if (const engine::SpriteRenderer* s = XueTiaoSprite.Get()) return s->GetColor();
  return engine::Color::White();
}

std::string XueTiao::Value() const {
  const engine::ui::Text* text = XueLiangText.Get();
  return text ? text->Value() : std::string();
}

XueTiao& MakeTouDingXueTiao(engine::Object& parent, float width, float height, float y,
                            engine::Color fillColour) {
  engine::Scene& scene = parent.GetScene();
  auto part = [&](const char* name, engine::Color c, float w, float h, int order) {
    engine::Object& o = scene.CreateObject(name, &parent);
    // Together with the left-middle pivot this fixes the left end at half the width from the
    // centre, so a shrinking fill drains from the right.
    o.SetLocalPosition({-w * 0.5f, y});
    auto* s = o.AddComponent<engine::SpriteRenderer>();
    s->SetPath(std::string(engine::ui::Skin::kWhite));
    s->SetSortingLayer(engine::sorting::kText);
    s->SetSortingOrder(order);
    s->SetPivot(engine::Vec2{0.0f, 0.5f});
    s->SetSize(engine::Vec2{w, h});
    s->SetColor(c);
    return s;
  };
  // The back reaches a unit past the fill on every side, so an empty bar still reads.
  part("Back", engine::Color{0.05f, 0.04f, 0.06f, 0.85f}, width + 2.0f, height + 2.0f, 0)
      ->GetObject()
      .SetLocalPosition({-width * 0.5f - 1.0f, y});
  engine::SpriteRenderer* fill = part("Fill", fillColour, width, height, 1);
  auto* bar = parent.AddComponent<XueTiao>();
  bar->XueTiaoSprite = engine::Ref<engine::SpriteRenderer>(fill);
  // SetFill scales this width rather than the sprite's current one, so it must equal the width the
  // fill was built with.
  bar->spriteWidth = width;
  return *bar;
}
