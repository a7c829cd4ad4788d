#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvents.h"

namespace engine::ui {

class Graphic;

/// The looks of a selectable's four states: tints multiplied into its target graphic and,
/// when a path is set, the picture its target Image shows.
struct SelectableLooks {
  Color normal = Color::White();
  Color focused{1.0f, 0.93f, 0.7f, 1.0f};
  Color pressed{0.72f, 0.68f, 0.66f, 1.0f};
  Color disabled{0.5f, 0.5f, 0.52f, 0.85f};
  std::string normalPath, focusedPath, pressedPath, disabledPath;
};

/// Anything the pointer can press and focus navigation can reach: buttons, toggles,
/// sliders, drop-downs, input fields. The look follows the state each frame.
class Selectable : public Behaviour {
 public:
  enum class State { Normal, Focused, Pressed, Disabled };

  bool interactable = true;
  /// Whether key and pad focus may land on it; a press catcher over the whole screen (a
  /// press beside a box closes it) is for the pointer only.
  bool navigable = true;
  SelectableLooks looks;
  /// The graphic that shows the state; the object's own Graphic when unset.
  Ref<Graphic> targetGraphic;

  /// Interactable itself and under no CanvasGroup that forbids it.
  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const { return pressCount_ > 0; }
  bool IsFocused() const;

  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  /// The press ended inside (a click).
  virtual void OnClick(const PointerData&) {}
  /// Enter or pad A while focused.
  virtual void OnSubmit() {}
  /// Arrow keys or d-pad while focused; true when the widget used the move (a slider).
  virtual bool OnMove(MoveDir) { return false; }
  /// Whether a drag on it should scroll a list around it instead (buttons: yes).
  virtual bool PassesDragToScroll() const { return true; }

  void ApplyLook();
  void OnDestroy() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  int pressCount_ = 0;
};

}  // namespace engine::ui
