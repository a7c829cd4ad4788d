#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/Behaviour.h"

/// For --ui-shots: watches the prompts of the running game and writes a picture of the screen
/// the first time each kind shows, a moment after it appeared (ui_toast.png,
/// ui_levelup.png, ui_item_notice.png, ui_loading.png, ui_modal_<language>.png).
class UiShots : public engine::Behaviour {
 public:
  std::filesystem::path dir;

  void LateUpdate(float dt) override;

 private:
  void Once(const std::string& name, float delay);
  std::set<std::string> taken;
  std::string lastToast;
  int lastNotices = 0;
};
