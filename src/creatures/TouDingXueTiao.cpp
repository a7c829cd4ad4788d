/*
 * Forwards life values to the bar widget, raising negative life to 0 and doing nothing when the
 * reference holds no bar.
 */
#include "creatures/TouDingXueTiao.h"

#include "engine/Object.h"
#include "ui/XueTiao.h"

void TouDingXueTiao::SetXieTiao(int64_t v, int64_t max) {
  if (XueTiao* b = bar.Get()) b->SetXieTiao(v < 0 ? 0 : v, max);
}

TouDingXueTiao& AddTouDingXueTiao(engine::Object& barObject, float width) {
  XueTiao& b = MakeTouDingXueTiao(barObject, width, 2.0f, 0.0f, XueTiao::kGreen);
  auto* view = barObject.AddComponent<TouDingXueTiao>();
  view->bar = engine::Ref<XueTiao>(&b);
  return *view;
}
