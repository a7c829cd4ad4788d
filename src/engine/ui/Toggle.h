#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

/// An on/off switch; its check mark object is shown while on. In a group at most one is on
/// (and, unless the group allows it, one always is).
class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;
  Ref<Object> checkMark;
  ToggleGroup* group = nullptr;

  bool IsOn() const { return isOn_; }
  /// Sets the state; listeners hear only a change, and only when `notify`.
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* g);

  void OnClick(const PointerData&) override { Flip(); }
  void OnSubmit() override { Flip(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  void Flip();
  void ShowMark();
  bool isOn_ = false;
};

/// Keeps one toggle of its members on.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  /// Turns the others off when `on` turned on.
  void NotifyOn(Toggle* on);
  const std::vector<Toggle*>& Members() const { return members_; }

 private:
  std::vector<Toggle*> members_;
};

}  // namespace engine::ui
