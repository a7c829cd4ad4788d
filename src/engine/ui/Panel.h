#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace engine::ui {

/// A window the player opens and closes: the UI keeps open panels in the order they were
/// shown, and the last one is the top panel. Escape or pad B closes the top panel (through
/// onClose when set, else by hiding it); focus navigation stays inside it. A modal panel
/// also takes every press that does not land inside it, so nothing under it (nor the world)
/// hears the pointer while it is up.
class Panel : public Behaviour {
 public:
  bool modal = false;
  bool closeOnEscape = true;
  /// How the panel closes (a shell's "open/close" call); hides the object when unset.
  std::function<void()> onClose;

  void Close();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine::ui
