/*
 * Lays out the canvases, gathers their graphics into a draw list, finds the object under a
 * pointer, and routes presses, drags, the wheel, focus moves and text entry. Window points are
 * flipped to y up and tested against laid-out rectangles, topmost first. The calls share the
 * pressed pointers, the stack of open panels, the focused widget and the field being edited.
 * PanelShown, PanelHidden and Forget keep that state in step with the components.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

constexpr float kDragSlop = 12.0f;  // pixels a press may wander and still be a click

// Starts at o itself and climbs to the root, passing over components that are inactive or
// disabled; a null o gives nullptr.
template <typename T>
T* InParents(Object* o) {
  for (; o; o = o->Parent()) {
    if (T* t = o->GetComponent<T>(); t && t->IsActiveAndEnabled()) return t;
  }
  return nullptr;
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime), metrics_(std::make_shared<ApproxTextMetrics>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::SetUiScale(float s) {
  uiScale_ = std::clamp(s, kMinUiScale, kMaxUiScale);
}

void UiSystem::SetMetrics(std::shared_ptr<TextMetrics> m) {
  // Null or the same object leaves the generation alone, so a changed number always means a
  // changed measurer.
  if (!m || m == metrics_) return;
  metrics_ = std::move(m);
  ++metricsGeneration_;
}

int UiSystem::AddCanvas(Canvas* c) {
  canvases_.push_back(c);
  return nextCanvas_++;
}

void UiSystem::RemoveCanvas(Canvas* c) {
  std::erase(canvases_, c);
}

// Drawing walks this list forward and hit tests walk it backward, so the canvas drawn last, on
// top, is asked first.
std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->IsActiveAndEnabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                        : a->Sequence() < b->Sequence();
  });
  return out;
}

void UiSystem::Layout(float w, float h) {
  // A side is at least 1 pixel, so a zero-sized window never reaches the layout.
  windowW_ = std::max(1.0f, w);
  windowH_ = std::max(1.0f, h);
  for (Canvas* c : SortedCanvases())
    engine::ui::Layout::Run(*c, windowW_, windowH_, uiScale_, safeArea_);
  laidOutFrame_ = runtime_.FrameCount();
}

void UiSystem::EnsureLayout() {
  if (laidOutFrame_ == runtime_.FrameCount()) return;
  // Nothing was laid out yet, so there is no last window size to reuse.
  if (laidOutFrame_ == kNever) {
    const Vec2 s = Platform::ScreenSize();
    windowW_ = s.x, windowH_ = s.y;
  }
  Layout(windowW_, windowH_);
}

namespace {

// Adds an object's graphics before those of its children, so children land over their parent. An
// object without a RectTransform, or with almost no alpha, ends the walk for its whole subtree.
void Collect(Object& o, DrawList& out) {
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt || rt->Alpha() <= 0.001f) return;
  for (Graphic* g : rt->Parts().graphics) {
    if (!g->Enabled()) continue;
    DrawContext ctx{out,        rt->WorldRect(), rt->Alpha(), rt->WorldScale().y,
                    rt->Clip(), rt->Clipped()};
    // Skips only this graphic; the children are still visited because they may reach outside their
    // parent's rectangle.
    if (ctx.clipped && ctx.clip.Intersect(ctx.rect).Empty()) continue;
    g->Populate(ctx);
  }
  for (Object* c : o.Children()) {
    if (!c->ActiveSelf() || c->IsDestroying()) continue;
    // A canvas below another is drawn in its own turn.
    if (auto* crt = c->GetComponent<RectTransform>(); crt && !crt->Parts().canvas) Collect(*c, out);
  }
}

}  // namespace

void UiSystem::BuildDrawList(DrawList& out) {
  out.clear();
  for (Canvas* c : SortedCanvases()) Collect(c->GetObject(), out);
}

// ---- Pointer ----

Object* UiSystem::HitIn(Object& o, Vec2 p) const {
  if (!o.ActiveInHierarchy() || o.IsDestroying()) return nullptr;
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt) return nullptr;
  const UiParts& parts = rt->Parts();
  // Takes the whole subtree out of the test, not just this object.
  if (parts.group && !parts.group->blocksRaycasts) return nullptr;
  // Nothing below a mask reaches outside it; children outside an unmasked parent may.
  if (parts.mask && rt->Clipped() && !rt->Clip().Contains(p)) return nullptr;
  const auto& kids = o.Children();
  // Children go last to first and before the object itself, the reverse of drawing, so the topmost
  // one wins.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* crt = (*it)->GetComponent<RectTransform>();
    if (!crt || crt->Parts().canvas) continue;  // a canvas below is tested in its own turn
    if (Object* hit = HitIn(**it, p)) return hit;
  }
  // The object's own turn: it needs the point inside its rectangle and clip, and an enabled
  // graphic that is a raycast target. A bare layout node lets the press through.
  if (!rt->WorldRect().Contains(p) || (rt->Clipped() && !rt->Clip().Contains(p))) return nullptr;
  for (Graphic* g : parts.graphics) {
    if (g->Enabled() && g->raycastTarget) return &o;
  }
  return nullptr;
}

// Both kinds of miss return nullptr; blocked tells them apart, as a miss under a modal panel must
// still not reach the world.
Object* UiSystem::HitUp(Vec2 p, bool& blocked) {
  EnsureLayout();
  blocked = false;
  // With a modal panel up, only it and the panels opened over it hear the pointer.
  auto modal = std::find_if(panels_.rbegin(), panels_.rend(), [](Panel* q) { return q->modal; });
  if (modal != panels_.rend()) {
    blocked = true;
    // With panels A, B (modal) and C opened in that order, C and B are tested and A is not.
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
      if (Object* hit = HitIn((*it)->GetObject(), p)) return hit;
      if (it == modal) break;
    }
    return nullptr;
  }
  const auto canvases = SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (Object* hit = HitIn((*it)->GetObject(), p)) return hit;
  }
  return nullptr;
}

Object* UiSystem::HitTest(Vec2 window) {
  bool blocked = false;
  return HitUp(Flip(window), blocked);
}

bool UiSystem::WouldTake(Vec2 window) {
  bool blocked = false;
  return HitUp(Flip(window), blocked) != nullptr || blocked;
}

bool UiSystem::PointerDown(int id, Vec2 window) {
  const Vec2 p = Flip(window);
  bool blocked = false;
  Object* hit = HitUp(p, blocked);
  // Under a modal panel a miss is still recorded below, without a target, so its moves and release
  // count as taken too.
  if (!hit && !blocked) return false;
  PointerState st;
  st.data = {id, p, p, {}, false};
  if (hit) {
    Selectable* s = InParents<Selectable>(hit);
    if (s && s->IsInteractable()) {
      st.target = Ref<Selectable>(s);
      // Counted per pointer: with two fingers on one widget it is 2, and lifting one leaves 1.
      ++s->pressCount_;
      if (auto* field = dynamic_cast<InputField*>(s)) {
        Focus(field);
        BeginEditing(field);
      } else if (editing_) {
        EndEditing();
      }
      s->OnPointerDown(st.data);
    }
    // Kept beside the target because a drag may later pass from the widget to the list.
    if (ScrollRect* sr = InParents<ScrollRect>(hit)) st.scroll = Ref<ScrollRect>(sr);
  }
  pointers_[id] = st;
  return true;
}

bool UiSystem::PointerMove(int id, Vec2 window) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return false;
  PointerState& st = it->second;
  EnsureLayout();
  const Vec2 p = Flip(window);
  // Must come before position is overwritten; it covers just the step since the last event.
  st.data.delta = p - st.data.position;
  st.data.position = p;
  // Dragging latches: 13 pixels from the press point sets it, and moving back does not clear it.
  // The hand-over to the list is decided only at this moment.
  if (!st.data.dragging && Vec2::Distance(p, st.data.pressPosition) > kDragSlop) {
    st.data.dragging = true;
    Selectable* s = st.target.Get();
    if (st.scroll && (!s || s->PassesDragToScroll())) {
      // The list takes the drag; the button under the finger is not clicked.
      if (s) --s->pressCount_;
      st.target = nullptr;
    }
  }
  if (Selectable* s = st.target.Get())
    s->OnDrag(st.data);
  else if (st.data.dragging && st.scroll) {
    st.scroll->OnDrag(st.data, RectOf(st.scroll->GetObject()).WorldScale().y);
  }
  return true;
}

bool UiSystem::PointerUp(int id, Vec2 window) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return false;
  // Copied and erased before any handler runs, so a click that calls back into the UI finds this
  // pointer already gone.
  PointerState st = it->second;
  pointers_.erase(it);
  const Vec2 p = Flip(window);
  if (Selectable* s = st.target.Get()) {
    s->pressCount_ = std::max(0, s->pressCount_ - 1);
    st.data.position = p;
    bool blocked = false;
    // Tested afresh at the release point, so sliding off the widget, or a panel opened over it
    // meanwhile, gives no click.
    Object* hit = HitUp(p, blocked);
    // A click is a release on the same widget the press went down on.
    if (hit && InParents<Selectable>(hit) == s && s->IsInteractable()) s->OnClick(st.data);
  }
  return true;
}

bool UiSystem::Scroll(Vec2 window, float notches) {
  bool blocked = false;
  Object* hit = HitUp(Flip(window), blocked);
  if (!hit) return blocked;
  // Over a widget outside any list nothing scrolls, yet the wheel still counts as taken.
  if (ScrollRect* sr = InParents<ScrollRect>(hit)) sr->ScrollBy(notches * sr->wheelStep);
  return true;
}

// ---- Panels and focus ----

void UiSystem::PanelShown(Panel* p) {
  // Erased first, so a panel shown again moves to the top and is listed once.
  std::erase(panels_, p);
  panels_.push_back(p);
}

void UiSystem::PanelHidden(Panel* p) {
  std::erase(panels_, p);
  if (Selectable* f = focused_.Get(); f && f->GetObject().IsChildOf(&p->GetObject()))
    focused_ = nullptr;
}

Panel* UiSystem::TopPanel() const {
  return panels_.empty() ? nullptr : panels_.back();
}

Panel* UiSystem::TopModal() const {
  auto it = std::find_if(panels_.rbegin(), panels_.rend(), [](Panel* q) { return q->modal; });
  return it == panels_.rend() ? nullptr : *it;
}

// Clears s from the focus, the edit and the pointer targets. The pointer entries stay, so a later
// release still counts as the UI's.
void UiSystem::Forget(Selectable* s, bool destroying) {
  if (focused_.Get() == s) focused_ = nullptr;
  if (editing_.Get() == s) EndEditing(!destroying);
  for (auto& [id, st] : pointers_) {
    if (st.target.Get() == s) st.target = nullptr;
  }
}

// A disabled widget reads as no focus, but focused_ still refers to it until something clears or
// replaces it.
Selectable* UiSystem::Focused() const {
  Selectable* s = focused_.Get();
  return s && s->IsActiveAndEnabled() ? s : nullptr;
}

void UiSystem::Focus(Selectable* s) {
  focused_ = Ref<Selectable>(s);
  if (s) Reveal(*s);
}

void UiSystem::Reveal(Selectable& s) {
  EnsureLayout();
  // Starts at the parent, so the list scrolled is one around the widget, never the widget's own
  // object.
  Object* o = s.GetObject().Parent();
  if (ScrollRect* sr = InParents<ScrollRect>(o)) sr->Reveal(RectOf(s.GetObject()));
}

std::vector<Selectable*> UiSystem::Candidates() const {
  std::vector<Selectable*> out;
  auto add = [&](Object& root) {
    for (Selectable* s : root.GetComponentsInChildren<Selectable>()) {
      if (s->IsInteractable() && s->navigable) out.push_back(s);
    }
  };
  // Only the top panel's widgets compete, modal or not, so key navigation cannot pick one beneath
  // it.
  if (Panel* top = TopPanel())
    add(top->GetObject());
  else
    for (Canvas* c : SortedCanvases()) add(c->GetObject());
  return out;
}

bool UiSystem::Navigate(MoveDir dir) {
  if (editing_) return true;
  EnsureLayout();
  Selectable* f = Focused();
  // The focused widget has first say; if it uses the move, the focus stays.
  if (f && f->OnMove(dir)) return true;
  const auto all = Candidates();
  if (all.empty()) return false;
  if (!f || std::find(all.begin(), all.end(), f) == all.end()) {
    // Nothing focused yet in this panel: start at its top-left widget.
    Selectable* first = *std::min_element(all.begin(), all.end(), [](Selectable* a, Selectable* b) {
      const Rect &ra = RectOf(a->GetObject()).WorldRect(), &rb = RectOf(b->GetObject()).WorldRect();
      // Tops within 1 pixel count as one row, where the smaller x wins: tops 500 and 499.5 are
      // level, so x 40 beats x 200.
      if (std::fabs(ra.YMax() - rb.YMax()) > 1.0f) return ra.YMax() > rb.YMax();
      return ra.x < rb.x;
    });
    Focus(first);
    return true;
  }
  const Vec2 d = dir == MoveDir::Left    ? Vec2{-1, 0}
                 : dir == MoveDir::Right ? Vec2{1, 0}
                 : dir == MoveDir::Up    ? Vec2{0, 1}
                                         : Vec2{0, -1};
  const Vec2 from = RectOf(f->GetObject()).WorldRect().Center();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* s : all) {
    if (s == f) continue;
    const Vec2 v = RectOf(s->GetObject()).WorldRect().Center() - from;
    const float along = Vec2::Dot(d, v);
    if (along <= 0.5f) continue;
    // Nearer and straighter wins: the projection over the squared distance.
    const float score = along / std::max(1.0f, v.SqrLength());
    if (score > bestScore) best = s, bestScore = score;
  }
  if (best) Focus(best);
  // The key counts as used even when no widget lies that way.
  return true;
}

bool UiSystem::Submit() {
  if (InputField* field = editing_.Get()) {
    field->SubmitText();
    return true;
  }
  Selectable* f = Focused();
  // With no focus, the first press only picks a widget, the top-left one whatever the direction;
  // the next press activates it.
  if (!f) return Navigate(MoveDir::Down) && Focused() != nullptr;
  if (f->IsInteractable()) {
    if (auto* field = dynamic_cast<InputField*>(f))
      BeginEditing(field);
    else
      f->OnSubmit();
  }
  return true;
}

bool UiSystem::Cancel() {
  if (editing_) {
    EndEditing();
    return true;
  }
  Panel* top = TopPanel();
  if (!top) return false;
  // A panel that does not close on escape still uses up the key, so those beneath it stay open.
  if (top->closeOnEscape) top->Close();
  return true;
}

// ---- Text entry ----

InputField* UiSystem::Editing() const {
  return editing_.Get();
}

void UiSystem::BeginEditing(InputField* f) {
  if (editing_.Get() == f) return;
  // The old field ends first, so the hook hears false for it before true for the new one.
  EndEditing();
  editing_ = Ref<InputField>(f);
  EnsureLayout();
  const Rect r = RectOf(f->GetObject()).WorldRect();
  // In a window 720 high, a field at y 100 and 40 high is reported at 720 - 140 = 580.
  if (textHook_) textHook_(true, {r.x, windowH_ - r.YMax(), r.w, r.h});  // window pixels, y down
}

void UiSystem::EndEditing(bool notify) {
  InputField* f = editing_.Get();
  // Cleared before EndEdit, so a listener that calls back in finds no edit running and cannot end
  // it twice.
  editing_ = nullptr;
  if (!f) return;
  if (notify) f->EndEdit();
  if (textHook_) textHook_(false, {});
}

void UiSystem::TextInput(const std::string& utf8) {
  if (InputField* f = editing_.Get()) f->Insert(utf8);
}

void UiSystem::Composition(const std::string& utf8) {
  if (InputField* f = editing_.Get()) f->SetComposition(utf8);
}

void UiSystem::Backspace() {
  if (InputField* f = editing_.Get()) f->DeleteBack();
}

}  // namespace engine::ui
