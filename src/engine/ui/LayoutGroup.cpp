/*
 * Measures the children of layout groups and sets their anchors, sizes and local positions.
 * PreferredSizeOf and the groups' PreferredSize call each other down the tree, so an outer group's
 * need includes that of nested groups. In a row or column both measuring and arranging go through
 * ChildSize and Need, which keeps the two in agreement. Nothing here computes pixels: Layout calls
 * Arrange and then places the children from what it wrote.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

LayoutGroup* ActiveLayoutGroup(const UiParts& parts) {
  for (LayoutGroup* g : parts.layouts) {
    if (g->Enabled()) return g;
  }
  return nullptr;
}

Vec2 PreferredSizeOf(RectTransform& rt) {
  const UiParts& parts = rt.Parts();
  Vec2 size = rt.Size();
  if (auto* g = ActiveLayoutGroup(parts)) {
    size = g->PreferredSize();
  } else if (Text* t = parts.text) {
    const bool fitsWidth = parts.fitter && parts.fitter->fitWidth;
    // Unless a fitter sets the width, the text is measured at its current width and keeps it, so
    // only the height comes from the text.
    size = t->PreferredSize(fitsWidth ? 0.0f : rt.Size().x);
    if (!fitsWidth) size.x = rt.Size().x;
  }
  // Applied last, so an element's preference wins over group and text, on each axis separately.
  if (const LayoutElement* e = parts.element) {
    if (e->preferredWidth) size.x = *e->preferredWidth;
    if (e->preferredHeight) size.y = *e->preferredHeight;
  }
  return size;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Object* c : GetObject().Children()) {
    if (!c->ActiveSelf() || c->IsDestroying()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    if (const LayoutElement* e = rt->Parts().element; e && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vec2 LinearLayoutGroup::ChildSize(RectTransform& c) const {
  const Vec2 pref = PreferredSizeOf(c);
  Vec2 s = c.Size();
  // An axis the group does not control keeps the child's own size.
  if (controlChildWidth) s.x = pref.x;
  if (controlChildHeight) s.y = pref.y;
  return s;
}

Vec2 LinearLayoutGroup::Need(const std::vector<Vec2>& sizes) const {
  float along = 0.0f, across = 0.0f;
  for (const Vec2& s : sizes) {
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // Spacing lies between children only: three 20 high with spacing 5 need 60 + 10 = 70 before
  // padding. The check keeps the unsigned size() - 1 from wrapping round when there are none.
  if (!sizes.empty()) along += spacing * static_cast<float>(sizes.size() - 1);
  const float padW = padding.left + padding.right, padH = padding.top + padding.bottom;
  return vertical_ ? Vec2{across + padW, along + padH} : Vec2{along + padW, across + padH};
}

Vec2 LinearLayoutGroup::PreferredSize() {
  std::vector<Vec2> sizes;
  for (RectTransform* c : Children()) sizes.push_back(ChildSize(*c));
  return Need(sizes);
}

void LinearLayoutGroup::Arrange() {
  RectTransform& self = RectOf(GetObject());
  const Vec2 box = self.Size();
  // Each child's size once: nothing below changes until the children are placed.
  const std::vector<RectTransform*> kids = Children();
  std::vector<Vec2> sizes;
  sizes.reserve(kids.size());
  for (RectTransform* c : kids) sizes.push_back(ChildSize(*c));
  const Vec2 need = Need(sizes);
  const int a = static_cast<int>(childAlignment);
  // The alignment is read as a cell of a three-wide grid, column from the remainder and row from
  // the quotient: 5 gives fx 1 (right) and fy 0.5 (middle).
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  const float innerW = box.x - padding.left - padding.right;
  const float innerH = box.y - padding.top - padding.bottom;
  // Start of the run along the axis, shifted by the alignment when the box has room.
  float pos =
      vertical_ ? padding.top + (box.y - need.y) * fy : padding.left + (box.x - need.x) * fx;
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform* c = kids[i];
    Vec2 s = sizes[i];
    // Filling the cross axis also makes the alignment offset on that axis zero.
    if (expandCrossAxis) (vertical_ ? s.x : s.y) = vertical_ ? innerW : innerH;
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = s;
    float x, y;  // the child's top-left from the box's top-left, y down
    if (vertical_) {
      x = padding.left + (innerW - s.x) * fx;
      y = pos;
      pos += s.y + spacing;
    } else {
      x = pos;
      y = padding.top + (innerH - s.y) * fy;
      pos += s.x + spacing;
    }
    // Converts the top-left corner, y down, to the pivot's position, y up: a child 40 high at y 10
    // with a centre pivot lands at -(10 + 20) = -30.
    c->SetAnchoredPosition({x + c->pivot.x * s.x, -(y + (1.0f - c->pivot.y) * s.y)});
  }
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  const float inner = RectOf(GetObject()).Size().x - padding.left - padding.right;
  // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 inside with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. A box narrower than one cell still gets a column.
  return std::max(
      1, static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize() {
  const int n = static_cast<int>(Children().size());
  const int cols = ColumnCount();
  // Rounds up, so a part-filled row counts: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  // Fewer children than columns ask only for the width they use.
  const int usedCols = std::min(n, cols);
  const float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * cellSpacing.x;
  const float h = rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
  const int cols = ColumnCount();
  int i = 0;
  for (RectTransform* c : Children()) {
    // Counts from 0: with 3 columns, child 4 goes to column 1 of row 1.
    const int col = i % cols, row = i / cols;
    ++i;
    c->anchorMin = c->anchorMax = {0.0f, 1.0f};
    c->sizeDelta = cellSize;
    const float x = padding.left + col * (cellSize.x + cellSpacing.x);
    const float y = padding.top + row * (cellSize.y + cellSpacing.y);
    c->SetAnchoredPosition({x + c->pivot.x * cellSize.x, -(y + (1.0f - c->pivot.y) * cellSize.y)});
  }
}

}  // namespace engine::ui
