#pragma once

#include <array>
#include <string>

#include "engine/Ref.h"
#include "quests/QuestClass.h"
#include "quests/RenWuText.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

/// A quest of the NPC panel's main page: its name beside the picture of its status. Pressing
/// it opens the quest's page.
class RenWuButton : public RenWuText {
 public:
  static constexpr const char* kPool = "RenWuButton";

  engine::Ref<engine::ui::Image> IconImage;
  /// One picture per quest status (QuestZhuangTai values, in order).
  std::array<std::string, 5> IconSprites{"UI/Quest_Locked", "UI/Quest_Available",
                                         "UI/Quest_Active", "UI/Quest_Complete", "UI/Quest_Done"};
  engine::Ref<engine::ui::Button> myButton;

  void SetButton(const QuestPtr& q);
  void DianJi();
  void YinCang() override;
  const char* PoolName() const override { return kPool; }
  const QuestPtr& Quest() const { return quest; }

 private:
  QuestPtr quest;
};
