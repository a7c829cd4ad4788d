#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;
class InputField;
class Panel;
class RectTransform;
class ScrollRect;
class Selectable;

/// The UI of one runtime: its canvases, the open panels, the pointers, the focused widget.
/// It builds the draw list the device draws over the world, and routes the pointer, focus
/// navigation and text input. Pointer positions come in window pixels with y down, as the
/// platform reports them. Layout is done on demand: the device lays out each frame it draws,
/// and the pointer and focus lay out first when nothing has this frame, so a runtime that
/// draws nothing (the headless game) spends nothing on the UI it never shows.
class UiSystem : public RuntimeService {
 public:
  static constexpr float kMinUiScale = 0.75f;
  static constexpr float kMaxUiScale = 1.5f;

  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;
  static UiSystem& Of(Runtime& runtime) { return runtime.Service<UiSystem>(); }

  /// Every button press, before the button's own listeners (the game's click sound).
  Signal<> onButtonPress;

  /// The player's UI-scale preference (clamped to 0.75 .. 1.5).
  void SetUiScale(float s);
  float UiScale() const { return uiScale_; }
  /// The platform's safe area as insets from the window's edges (a phone's notch).
  void SetSafeArea(Insets insets) { safeArea_ = insets; }
  const Insets& SafeArea() const { return safeArea_; }

  /// Lays out every canvas for a w x h window (the device does before it draws).
  void Layout(float w, float h);
  /// Lays out for the last window size (Platform::ScreenSize at first) unless this frame
  /// was already laid out. Code that reads layout results outside drawing calls it first.
  void EnsureLayout();
  Vec2 WindowSize() const { return {windowW_, windowH_}; }
  /// Everything to draw, canvases by sort order, each tree in sibling order.
  void BuildDrawList(DrawList& out);

  // Pointer (window pixels, y down). Each returns true when the UI took the event.
  bool PointerDown(int id, Vec2 window);
  bool PointerMove(int id, Vec2 window);
  bool PointerUp(int id, Vec2 window);
  /// Mouse wheel over a scroll list (notches, positive toward the end).
  bool Scroll(Vec2 window, float notches);
  /// Whether a press there would go to the UI (a widget or a modal panel), with no effect.
  bool WouldTake(Vec2 window);
  /// The topmost object under the point that takes the pointer, or nullptr.
  Object* HitTest(Vec2 window);

  // Keyboard and pad. Each returns true when the UI used the input.
  bool Navigate(MoveDir dir);
  bool Submit();
  /// Escape or pad B: ends text entry, else closes the top panel.
  bool Cancel();
  /// True while a panel is open: keys and pad drive the UI rather than the character.
  bool NavigationActive() const { return !panels_.empty(); }

  Selectable* Focused() const;
  void Focus(Selectable* s);
  Panel* TopPanel() const;
  Panel* TopModal() const;
  const std::vector<Panel*>& OpenPanels() const { return panels_; }

  // Text entry for the focused input field.
  void TextInput(const std::string& utf8);
  void Composition(const std::string& utf8);
  void Backspace();
  InputField* Editing() const;
  /// Called with true when an input field starts taking text and false when it stops (the
  /// platform's text input and IME are switched with it), and the field's rectangle.
  void SetTextInputHook(std::function<void(bool, Rect)> hook) { textHook_ = std::move(hook); }
  void BeginEditing(InputField* f);
  /// Ends text entry; the field's onEndEdit hears it unless it is being destroyed.
  void EndEditing(bool notify = true);

  /// Text measurement: the device installs the font's; the estimate until then.
  TextMetrics& Metrics() { return *metrics_; }
  void SetMetrics(std::shared_ptr<TextMetrics> m);
  uint64_t MetricsGeneration() const { return metricsGeneration_; }

  // Bookkeeping called by the components.
  int AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void PanelShown(Panel* p);
  void PanelHidden(Panel* p);
  void Forget(Selectable* s, bool destroying = false);

 private:
  struct PointerState {
    Ref<Selectable> target;
    Ref<ScrollRect> scroll;
    PointerData data;
  };
  Vec2 Flip(Vec2 window) const { return {window.x, windowH_ - window.y}; }
  std::vector<Canvas*> SortedCanvases() const;
  Object* HitIn(Object& o, Vec2 p) const;
  Object* HitUp(Vec2 p, bool& blocked);
  std::vector<Selectable*> Candidates() const;
  void Reveal(Selectable& s);

  static constexpr uint64_t kNever = ~0ull;

  Runtime& runtime_;
  std::vector<Canvas*> canvases_;
  int nextCanvas_ = 1;
  std::vector<Panel*> panels_;
  std::map<int, PointerState> pointers_;
  Ref<Selectable> focused_;
  Ref<InputField> editing_;
  std::function<void(bool, Rect)> textHook_;
  std::shared_ptr<TextMetrics> metrics_;
  uint64_t metricsGeneration_ = 1;
  float uiScale_ = 1.0f;
  Insets safeArea_;
  float windowW_ = 1280.0f, windowH_ = 720.0f;
  uint64_t laidOutFrame_ = kNever;
};

}  // namespace engine::ui
