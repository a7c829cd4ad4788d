/*
 * Runs a monster's states one fixed step at a time: timers grow by the owner's Step(), and
 * transitions go through Change to the state machine. Change does not leave the calling function,
 * so an update can request a second state after the first. Idle leads to wandering or attack,
 * attack falls back to idle or to a chase, a chase ends in an attack or the way back, and the way
 * back and both staggers end in idle.
 */
#include "creatures/GuaiWuStates.h"

#include "creatures/GuaiWu.h"
#include "engine/Object.h"
#include "engine/Random.h"

GuaiWuState::GuaiWuState(PlayerState id, GuaiWu* owner, FSMManager* machine)
    : FSMState(id, owner, machine), guaiWu(owner) {}

void GuaiWuState::OnEnter() {
  guaiWu = static_cast<GuaiWu*>(mono);
}

void GuaiWuState::Change(PlayerState id) {
  fsmManager->ChangeState(id);
}

// ---- idle and wander ------------------------------------------------------------------------

void Idle_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  time = 0.0f;
  idleTime = engine::Random::Shared().Range(1.0f, 2.0f);
}

void Idle_Guai::OnUpdate() {
  if (guaiWu->IsDead()) {
    Change(PlayerState::die);
    return;
  }
  time += guaiWu->Step();
  if (time >= idleTime) Change(PlayerState::run);
  // Checked after the wander timer, so when both hold in the same step the attack is the later
  // request.
  if (guaiWu->GongJiDuiXiang()) Change(PlayerState::attack);
}

void Move_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  engine::Random& r = engine::Random::Shared();
  moveTime = 0.0f;
  moveTimeMax = r.Range(1.0f, 1.5f);
  moveX = r.Range(-1.0f, 1.0f);
  moveY = r.Range(-1.0f, 1.0f);
}

void Move_Guai::OnUpdate() {
  const float step = guaiWu->Step();
  guaiWu->SetSpriteFangXiang(moveX);
  // Speed() is halved while frozen.
  guaiWu->MoveBy(engine::Vec2{moveX, moveY} * (step * guaiWu->Speed()));
  moveTime += step;
  if (moveTime >= moveTimeMax) Change(PlayerState::idle);
}

// ---- attack ---------------------------------------------------------------------------------

void Attack_Guai::OnUpdate() {
  time += guaiWu->Step();
  if (ShengWuClass* target = guaiWu->GongJiDuiXiang()) guaiWu->FaceTo(*target);
  if (time >= guaiWu->HitSpeed()) {
    time = 0.0f;
    if (guaiWu->GetAttackRangeEnum() == AttackRangeEnum::Ranged) {
      guaiWu->Hit_Ranged();
    } else {
      guaiWu->Hit_Melee();
    }
    Change(PlayerState::idle);
  }
  // Read again after the hit instead of reusing the pointer from the top of the step, as the hit
  // may have changed who is in reach.
  ShengWuClass* target = guaiWu->GongJiDuiXiang();
  if (!target) {
    Change(PlayerState::idle);
  } else if (!guaiWu->IsClearTo(*target)) {
    Change(PlayerState::zhuiJi);
  }
}

// ---- staggers -------------------------------------------------------------------------------

void JiangChiHit_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  time = 0.0f;
}

void JiangChiHit_Guai::OnUpdate() {
  time += guaiWu->Step();
  if (time >= guaiWu->JiangChiTimeMax_Hit()) Change(PlayerState::idle);
}

void JiangChiBlock_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  // The flag falls on entry, not when the stagger ends, so it is already clear while the timer
  // runs.
  guaiWu->ClearJiangChiBlock();
  time = 0.0f;
}

void JiangChiBlock_Guai::OnUpdate() {
  time += guaiWu->Step();
  if (time >= guaiWu->JiangChiTimeMax_Block()) Change(PlayerState::idle);
}

// ---- chase and return -----------------------------------------------------------------------

void ZhuiJi_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  ShengWuClass* seen = guaiWu->JianCeDuiXiang();
  guaiWu->AIXunLuStart(seen ? &seen->GetObject() : nullptr);
}

void ZhuiJi_Guai::OnUpdate() {
  guaiWu->UpdatePathMove(guaiWu->Step());
  ShengWuClass* target = guaiWu->GongJiDuiXiang();
  if (target && guaiWu->IsClearTo(*target)) Change(PlayerState::attack);
  // Measured in a straight line, not along the path: an offset of (300, 400) is exactly 500 and
  // still chases, anything longer turns back.
  const engine::Vec2 d = guaiWu->GetObject().Position() - guaiWu->ChuShiZuoBiao();
  if (d.Length() > GuaiWu::kJuLiMax) Change(PlayerState::fanHui);
  if (guaiWu->ReachedEndOfPath()) Change(PlayerState::fanHui);
}

void ZhuiJi_Guai::OnExit() {
  // Stops the path however the chase ended, so the next state does not inherit it.
  guaiWu->AIXunLuOver();
}

void FanHui_Guai::OnEnter() {
  GuaiWuState::OnEnter();
  guaiWu->FanHui();
}

void FanHui_Guai::OnUpdate() {
  guaiWu->UpdatePathMove(guaiWu->Step());
  if (guaiWu->ReachedEndOfPath()) Change(PlayerState::idle);
}

void FanHui_Guai::OnExit() {
  guaiWu->AIXunLuOver();
}
