/*
 * Holds its quest while in use, so a press can open that quest's page.
 */
#include "dialogue/RenWuButton.h"

#include "engine/ui/Image.h"
#include "dialogue/JiaoHuUI.h"

void RenWuButton::SetButton(const QuestPtr& q) {
  quest = q;
  if (!q) return;
  SetNeiRong(q->Name(), JiaoHuUI::kButtonTextSize);
  // A negative status becomes a huge index here, so the range test below rejects it too.
  const auto z = static_cast<size_t>(q->ZhuangTai());
  if (engine::ui::Image* icon = IconImage.Get(); icon && z < IconSprites.size()) {
    icon->path = IconSprites[z];
  }
}

void RenWuButton::DianJi() {
  if (!quest) return;
  if (JiaoHuUI* panel = JiaoHuUI::Instance()) panel->SetUI(quest);
}

void RenWuButton::YinCang() {
  quest.reset();
  RenWuText::YinCang();
}
