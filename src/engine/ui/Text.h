#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

/// A UTF-8 label with the inline colour and size tags. It wraps at its width (or runs on),
/// aligns to one of nine anchors, cuts lines below its bottom (or lets them overflow), and
/// with best fit shrinks the size between minSize and fontSize until the text fits. Sizes are
/// in canvas units. Texts do not take the pointer unless asked to.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  float fontSize = 28.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool truncate = false;  ///< cut lines that do not fit the height
  bool bestFit = false;
  float minSize = 12.0f;
  float lineSpacing = 1.0f;
  bool outline = true;

  const std::string& Value() const { return text_; }
  void SetText(std::string text);

  /// The laid-out lines for a rectangle of w x h pixels at `scale` pixels per unit.
  const TextLayoutResult& LayoutFor(float w, float h, float scale);
  /// The size the text wants in canvas units: its unwrapped width, and its height when
  /// wrapped at `width` (0 = unwrapped).
  Vec2 PreferredSize(float width);

  void Populate(DrawContext& ctx) override;

 private:
  std::string text_;
  std::vector<TextSpan> spans_;
  bool parsed_ = false;
  struct Key {
    float w = -1, h = -1, scale = -1, fontSize = -1, minSize = -1, lineSpacing = -1;
    int alignment = -1;
    bool wrap = false, truncate = false, bestFit = false;
    uint64_t metrics = 0;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  TextLayoutResult layout_;
  // The last preferred size and what it was measured for: layouts ask it several times a
  // frame, and wrapping an unchanged text again gives the same size.
  struct PreferredKey {
    float maxWidth = -1, fontSize = -1, lineSpacing = -1;
    uint64_t metrics = 0;
    bool operator==(const PreferredKey&) const = default;
  };
  PreferredKey preferredKey_;
  Vec2 preferred_;
  const std::vector<TextSpan>& Spans();
};

}  // namespace engine::ui
