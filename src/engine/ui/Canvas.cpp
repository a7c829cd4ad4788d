/*
 * Works out a canvas's scale and size inside the window's safe area, and enters and removes the
 * canvas in the UiSystem's list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

CanvasMetrics Canvas::Compute(float w, float h, float uiScale, Insets safe) const {
  CanvasMetrics m;
  m.area = {safe.left, safe.bottom, std::max(1.0f, w - safe.left - safe.right),
            std::max(1.0f, h - safe.top - safe.bottom)};
  // Both sides are at least 1, so the ratios stay positive, as log2 below needs.
  const float sx = m.area.w / std::max(1.0f, referenceResolution.x);
  const float sy = m.area.h / std::max(1.0f, referenceResolution.y);
  float s = 1.0f;
  switch (scaleMode) {
    case ScaleMode::Expand:
      s = std::min(sx, sy);
      break;
    case ScaleMode::Shrink:
      s = std::max(sx, sy);
      break;
    case ScaleMode::MatchWidthOrHeight: {
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Ratios 2 and 0.5 at t = 0.5 average to 0 in logs, giving scale 1; a plain mean would give
      // 1.25.
      s = std::pow(2.0f, std::log2(sx) * (1.0f - t) + std::log2(sy) * t);
      break;
    }
  }
  m.scale = s * std::clamp(uiScale, UiSystem::kMinUiScale, UiSystem::kMaxUiScale);
  m.size = {m.area.w / m.scale, m.area.h / m.scale};
  return m;
}

void Canvas::Awake() {
  RectOf(GetObject());
  sequence_ = UiSystem::Of(GetRuntime()).AddCanvas(this);
}

void Canvas::OnDestroy() {
  if (auto* ui = GetRuntime().FindService<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace engine::ui
