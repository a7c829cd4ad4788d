#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform;
struct UiParts;

/// Overrides what a layout group or size fitter reads from an object; ignoreLayout takes
/// it out of its parent's group.
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
};

/// Places the active children of its object (sibling order) and reports the size they need.
class LayoutGroup : public Behaviour {
 public:
  Insets padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// The size the children need, in canvas units.
  virtual Vec2 PreferredSize() = 0;
  /// Sets the children's anchors, positions and sizes inside the object's rectangle.
  virtual void Arrange() = 0;

 protected:
  std::vector<RectTransform*> Children() const;
};

/// A row or a column. With controlChildWidth / controlChildHeight the group sets that size
/// of each child to its preferred size; with expand the children fill the cross axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool expandCrossAxis = false;

  Vec2 PreferredSize() override;
  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  Vec2 ChildSize(RectTransform& c) const;
  /// The size the children of these sizes need, with the padding and spacing.
  Vec2 Need(const std::vector<Vec2>& sizes) const;
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Cells of one size, filled row by row from the top-left; `columns` fixes the count per
/// row (0 = as many as fit the width).
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 cellSpacing{0.0f, 0.0f};
  int columns = 0;

  Vec2 PreferredSize() override;
  void Arrange() override;
  int ColumnCount() const;
};

/// Sets its object's size to what its layout group (or text) prefers, on either axis.
class ContentSizeFitter : public Behaviour {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
};

/// The first enabled layout group of an object's parts, or nullptr.
LayoutGroup* ActiveLayoutGroup(const UiParts& parts);

/// The size an object asks of a layout in canvas units: a LayoutElement's preference, a
/// layout group's need, a text's size, else its current size.
Vec2 PreferredSizeOf(RectTransform& rt);

}  // namespace engine::ui
