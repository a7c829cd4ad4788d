#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial360
/// 0 bottom, 1 right, 2 top, 3 left, turning clockwise.
using FillOrigin = int;

/// One thing to draw, in window pixels with y up; the device flips y. A picture with its
/// nine-slice border (texels, drawn `borderScale` pixels per texel) or its fill, or one run of
/// text in one colour and size whose rectangle's top-left is where the glyphs start.
struct DrawCmd {
  enum class Kind { Image, Text } kind = Kind::Image;
  Rect rect;
  Rect clip;
  bool clipped = false;
  Color color;
  std::string path;  ///< picture (Image) or the run's characters (Text)
  ImageType type = ImageType::Simple;
  Insets border;
  float borderScale = 1.0f;
  FillMethod fill = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0f;
  float pixelSize = 16.0f;  ///< text height in pixels
  bool outline = false;
};

using DrawList = std::vector<DrawCmd>;

}  // namespace engine::ui
