#pragma once

#include <optional>

#include "creatures/NPCClass.h"
#include "engine/Ref.h"
#include "quests/RenWuText.h"

namespace engine::ui {
class Button;
}

/// A topic of the NPC panel's main page: its title. Pressing it opens the topic's page.
class HuaTiButton : public RenWuText {
 public:
  static constexpr const char* kPool = "HuaTiButton";

  engine::Ref<engine::ui::Button> myButton;

  void SetButton(const NPCHuaTi& h);
  void DianJi();
  void YinCang() override;
  const char* PoolName() const override { return kPool; }

 private:
  std::optional<NPCHuaTi> huaTi;
};
