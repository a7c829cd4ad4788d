#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A picture in its rectangle, tinted by its colour: stretched (Simple), a nine-slice frame
/// whose borders keep their size (Sliced), or partly drawn by a fill amount (Filled: bars,
/// cooldown sweeps). A picture with no path draws a plain tinted rectangle.
class Image : public Graphic {
 public:
  std::string path;
  ImageType type = ImageType::Simple;
  /// Nine-slice borders in texels; unset = the skin's border for the path (Skin::BorderOf).
  std::optional<Insets> border;
  /// Canvas units per border texel, so pixel-art frames keep chunky edges.
  float texelSize = 3.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0f;  ///< 0..1

  void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
  void Populate(DrawContext& ctx) override;
};

}  // namespace engine::ui
