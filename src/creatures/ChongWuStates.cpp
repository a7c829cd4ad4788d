/*
 * Decides what the pet does from one fixed step to the next: stand, walk after the character, or
 * walk to a drop. Each state reads the target, distance and path progress from ChongWu and asks
 * the FSMManager for the next state. The two walking states start a path on entry, advance it on
 * update and end it on exit.
 */
#include "creatures/ChongWuStates.h"

#include "creatures/DiaoLuoItem.h"
#include "creatures/FSMManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "player/PlayerManager.h"

namespace {

constexpr float kStep = engine::Runtime::kFixedStep;

bool BagFull() {
  return PlayerManager::Instance().IsMan();
}

// A drop can be inactive while the pet still refers to it, so a non-null target is not enough.
bool TargetUsable(const ChongWu& pet) {
  const DiaoLuoItem* target = pet.ShiQuDuiXiang();
  return target && target->GetObject().ActiveInHierarchy();
}

}  // namespace

void Idle_ChongWu::OnEnter() {
  chongWu = static_cast<ChongWu*>(mono);
  // Forgets a vanished target first, or OnUpdate would send the pet straight back to shiQu.
  chongWu->JianCe();
  chongWu->SetDongHua(false);
}

void Idle_ChongWu::OnUpdate() {
  if (chongWu->ShiQuDuiXiang() && !BagFull() && chongWu->IsFuHua()) {
    fsmManager->ChangeState(PlayerState::shiQu);
  } else if (chongWu->JuLiPlayer() > ChongWu::kGenSuiJuLi) {
    // At exactly 100 units the pet stays; without a character the distance is 0, so it stays too.
    fsmManager->ChangeState(PlayerState::genSui);
  }
}

void GenSui_ChongWu::OnEnter() {
  chongWu = static_cast<ChongWu*>(mono);
  chongWu->AIXunLuStart(chongWu->PlayerObject());
  chongWu->SetDongHua(true);
}

void GenSui_ChongWu::OnUpdate() {
  chongWu->UpdatePathMove(kStep);
  if (chongWu->ShiQuDuiXiang() && !BagFull()) fsmManager->ChangeState(PlayerState::shiQu);
  if (chongWu->ReachedEndOfPath()) fsmManager->ChangeState(PlayerState::idle);
}

void GenSui_ChongWu::OnExit() {
  chongWu->AIXunLuOver();
}

void ShiQu_ChongWu::OnEnter() {
  chongWu = static_cast<ChongWu*>(mono);
  DiaoLuoItem* target = chongWu->ShiQuDuiXiang();
  chongWu->AIXunLuStart(target ? &target->GetObject() : nullptr);
  chongWu->SetDongHua(true);
}

void ShiQu_ChongWu::OnUpdate() {
  chongWu->UpdatePathMove(kStep);
  if (!TargetUsable(*chongWu) || BagFull() || chongWu->ReachedEndOfPath()) {
    fsmManager->ChangeState(PlayerState::idle);
  }
}

void ShiQu_ChongWu::OnExit() {
  chongWu->AIXunLuOver();
}
