/*
 * Keeps its own copy of the topic shown, so a press can hand it to the panel.
 */
#include "dialogue/HuaTiButton.h"

#include "dialogue/JiaoHuUI.h"

void HuaTiButton::SetButton(const NPCHuaTi& h) {
  huaTi = h;
  SetNeiRong(h.BiaoTi, JiaoHuUI::kButtonTextSize);
}

void HuaTiButton::DianJi() {
  if (!huaTi) return;
  if (JiaoHuUI* panel = JiaoHuUI::Instance()) panel->SetUI(*huaTi);
}

void HuaTiButton::YinCang() {
  huaTi.reset();
  RenWuText::YinCang();
}
