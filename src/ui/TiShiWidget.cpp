/*
 * Keeps a prompt's animation and its return callback. SetUp must run before Fire, which does
 * nothing while no animator is held; the end of a clip then hides the prompt and hands it back.
 */
#include "ui/TiShiWidget.h"

#include "engine/Object.h"
#include "engine/render/Animator.h"

void TiShiWidget::SetUp(std::shared_ptr<const engine::AnimatorController> controller,
                        std::function<void(TiShiWidget&)> back) {
  engine::Animator* a = GetObject().GetComponent<engine::Animator>();
  if (!a) a = GetObject().AddComponent<engine::Animator>();
  a->SetUnscaled(true);  // prompts keep moving while the game is paused
  a->SetController(std::move(controller));
  a->AddEndListener([this](std::string_view) { HideAndGiveBack(); });
  anim = engine::Ref<engine::Animator>(a);
  giveBack = std::move(back);
}

void TiShiWidget::Fire(const char* trigger) {
  if (engine::Animator* a = anim.Get()) a->SetTrigger(trigger);
}

void TiShiWidget::HideAndGiveBack() {
  // A prompt that is already hidden stops here, so a repeated call cannot put it on its list
  // twice.
  if (!GetObject().ActiveSelf()) return;
  GetObject().SetActive(false);
  if (giveBack) giveBack(*this);
}
