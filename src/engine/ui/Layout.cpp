/*
 * Turns the anchors, sizes and poses of a canvas tree into window-pixel rectangles. Run seeds the
 * root's results from the canvas metrics, Fit sizes fitted objects from the leaves up, and Place
 * works down, computing each rectangle from its parent's finished one. The results are stored in
 * the RectTransforms themselves, so a parent must be placed before its children.
 */
#include "engine/ui/Layout.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// A canvas below another is laid out, drawn and hit in its own turn.
RectTransform* Child(Object& c) {
  // A null here leaves out the whole subtree, as Fit and Place descend only through this test.
  if (!c.ActiveSelf()) return nullptr;
  auto* rt = c.GetComponent<RectTransform>();
  return rt && !rt->Parts().canvas ? rt : nullptr;
}

}  // namespace

bool Layout::Fit(Object& o) {
  bool any = false;
  // Children come first, because the preferred size read below may depend on theirs.
  for (Object* c : o.Children()) {
    if (Child(*c)) any |= Fit(*c);
  }
  auto* rtp = o.GetComponent<RectTransform>();
  ContentSizeFitter* fitter = rtp ? rtp->Parts().fitter : nullptr;
  if (!fitter || !fitter->Enabled()) return any;
  RectTransform& rt = *rtp;
  const Vec2 pref = PreferredSizeOf(rt);
  // With stretched anchors the size beyond the anchors' span is what makes the size.
  const Vec2 span = rt.size_ - rt.sizeDelta;
  if (fitter->fitWidth) {
    // Place adds the span back later: a preferred width of 340 over a 300 span is stored as 40.
    rt.sizeDelta.x = rt.anchorMin.x == rt.anchorMax.x ? pref.x : pref.x - span.x;
    rt.size_.x = pref.x;
  }
  if (fitter->fitHeight) {
    rt.sizeDelta.y = rt.anchorMin.y == rt.anchorMax.y ? pref.y : pref.y - span.y;
    rt.size_.y = pref.y;
  }
  // Reports that an enabled fitter was found, even if its size stayed the same.
  return true;
}

void Layout::Place(Object& o, const RectTransform& parent) {
  auto* rtp = o.GetComponent<RectTransform>();
  if (!rtp) return;
  RectTransform& rt = *rtp;
  const UiParts& parts = rt.Parts();
  const Vec2 ps = parent.size_;
  rt.size_ = {ps.x * (rt.anchorMax.x - rt.anchorMin.x) + rt.sizeDelta.x,
              ps.y * (rt.anchorMax.y - rt.anchorMin.y) + rt.sizeDelta.y};
  // The parent's lower-left corner as seen from its pivot, which is where origin_ lies: a centre
  // pivot in a 200-wide parent gives -100.
  const Vec2 parentMin = (parent.pivot * -1.0f).Scaled(ps);
  const Vec2 anchorRef =
      parentMin + ps.Scaled(Vec2{rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x,
                                 rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y});
  const RenderPose& pose = rt.Pose();
  const Vec2 local = anchorRef + o.LocalPosition() + pose.offset;
  rt.origin_ = parent.origin_ + local.Scaled(parent.scale_);
  rt.scale_ = parent.scale_.Scaled(o.LocalScale()).Scaled(pose.scale);
  const Vec2 px = rt.size_.Scaled(rt.scale_);
  rt.world_ = {rt.origin_.x - rt.pivot.x * px.x, rt.origin_.y - rt.pivot.y * px.y, px.x, px.y};
  // Must precede the clip and the children, which read the world_, origin_ and scale_ it may
  // change.
  if (rt.keepInsideParent) rt.KeepInside(parent);
  rt.alpha_ = parent.alpha_ * pose.alpha;
  if (parts.group) rt.alpha_ *= parts.group->alpha;
  rt.clip_ = parent.clip_;
  rt.clipped_ = parent.clipped_;
  if (parts.mask && parts.mask->Enabled()) {
    // Nested masks narrow each other; the first mask on the way down sets the clip outright.
    rt.clip_ = rt.clipped_ ? rt.clip_.Intersect(rt.world_) : rt.world_;
    rt.clipped_ = true;
  }
  if (parts.selectable) parts.selectable->ApplyLook();
  // Arrange needs this object's new size and writes the anchors and positions the children are
  // placed by, so it belongs between the two.
  if (LayoutGroup* group = ActiveLayoutGroup(parts)) group->Arrange();
  for (Object* c : o.Children()) {
    if (Child(*c)) Place(*c, rt);
  }
}

void Layout::Run(Canvas& canvas, float w, float h, float uiScale, Insets safe) {
  Object& root = canvas.GetObject();
  RectTransform& rt = RectOf(root);
  canvas.metrics_ = canvas.Compute(w, h, uiScale, safe);
  const CanvasMetrics& m = canvas.metrics_;
  // With the pivot at the lower-left corner, origin_ is simply the corner of the canvas area.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
  rt.sizeDelta = rt.size_ = m.size;
  rt.origin_ = {m.area.x, m.area.y};
  rt.scale_ = {m.scale, m.scale};
  rt.world_ = m.area;
  rt.alpha_ = 1.0f;
  if (CanvasGroup* g = rt.Parts().group) rt.alpha_ = g->alpha;
  rt.clipped_ = false;
  auto placeChildren = [&] {
    if (LayoutGroup* group = ActiveLayoutGroup(rt.Parts())) group->Arrange();
    for (Object* c : root.Children()) {
      if (Child(*c)) Place(*c, rt);
    }
  };
  const bool fitted = Fit(root);
  placeChildren();
  // The first Fit measured with sizes from before this layout; the second sees the widths that
  // placing has just set.
  if (fitted) {
    Fit(root);
    placeChildren();
  }
}

}  // namespace engine::ui
