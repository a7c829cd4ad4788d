/*
 * Builds a dark full-screen veil with a framed progress bar low on the screen, and keeps the
 * progress as a fraction apart from the bar that displays it.
 */
#include "ui/LoadingUI.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widgets.h"

void LoadingUI::Awake() {
  namespace w = engine::ui::widgets;
  engine::Object& root = GetObject();
  engine::ui::RectOf(root).Stretch();
  w::MakeBlocker(root, 1.0f).color = engine::Color{0.05f, 0.04f, 0.08f, 1.0f};
  engine::ui::Image& back =
      w::MakeFrame(root, "LoadingBack", {1000, 44}, engine::ui::Skin::kBarBack);
  engine::ui::RectOf(back.GetObject()).Place({0.5f, 0.18f}, {0.5f, 0.5f}, {0, 0}, {1000, 44});
  engine::ui::Image& bar =
      w::MakeImage(back.GetObject(), "LoadingTiao", engine::ui::Skin::kBarFill, {0, 0});
  engine::ui::RectOf(bar.GetObject()).Stretch({8, 8, 8, 8});
  bar.type = engine::ui::ImageType::Filled;
  bar.color = engine::Color{0.96f, 0.74f, 0.3f, 1.0f};
  LoadingTiao = engine::Ref<engine::ui::Image>(&bar);
  // Applies any progress that was set before the bar existed.
  SetLoadingTiao(fill);
}

void LoadingUI::SetLoadingTiao(float l) {
  // Out-of-range progress is cut to the limits, so 1.2 is kept as 1. The value is stored even when
  // there is no bar.
  fill = std::clamp(l, 0.0f, 1.0f);
  if (engine::ui::Image* bar = LoadingTiao.Get()) bar->SetFillAmount(fill);
}
