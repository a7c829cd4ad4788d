/*
 * Drives the player character as a state machine in which idle chooses the next activity and every
 * other state has a way back to idle. ShengWuClass::FixedUpdate ticks the machine, and the current
 * state's OnUpdate reads targets, joystick and flags from the Player and requests transitions
 * through Change. The states share data through the Player: the picked targets, the path being
 * followed and the search wait, which the search sets and idle counts down. What OnEnter switches
 * on, such as the DongHua flag or path following, OnExit switches off, so a new transition needs
 * no cleanup of its own.
 */
#include "creatures/PlayerStates.h"

#include "creatures/CaiJiWuClass.h"
#include "creatures/CreatureMap.h"
#include "creatures/FSMManager.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace {

// The states add this constant to their timers, which is right only while the machine is ticked
// once per physics step.
constexpr float kStep = engine::Runtime::kFixedStep;

// Gives a sign for SetSpriteFangXiang: a player at x 5 and a target at x 3 give -1. Equal x gives
// 1 and never 0, which SetSpriteFangXiang would ignore.
float FacingTo(const Player& p, engine::Vec2 other) {
  return p.GetObject().Position().x > other.x ? -1.0f : 1.0f;
}

}  // namespace

PlayerStateBase::PlayerStateBase(PlayerState id, Player* owner, FSMManager* machine)
    : FSMState(id, owner, machine), player(owner) {}

void PlayerStateBase::Change(PlayerState id) {
  fsmManager->ChangeState(id);
}

// ---- idle ------------------------------------------------------------------------------------

void Idle_Player::OnEnter() {
  // The cast is unchecked, so these states may only be registered on a machine whose owner is a
  // Player.
  player = static_cast<Player*>(mono);
  // Picks targets again on each entry, so the first update does not decide on a target that has
  // left the lists.
  player->PanDuanJianCe();
}

void Idle_Player::OnUpdate() {
  if (player->ZhaoGuaiWait() > 0.0f) player->SetZhaoGuaiWait(player->ZhaoGuaiWait() - kStep);
  if (player->IsJoystickMoved()) Change(PlayerState::run);
  // The order of this chain is the priority: death, then a target in attack range, then gathering,
  // then the auto-fight activities.
  if (player->IsDead()) {
    Change(PlayerState::die);
  } else if (player->GongJiDuiXiang()) {
    Change(PlayerState::attack);
  } else if (player->CaiJiDuiXiang()) {
    Change(PlayerState::caiJi);
  } else if (!player->IsZiDongDaGuai()) {
    // Attacking and gathering above work without auto-fight; chasing and searching below need it.
    return;
  } else if (player->JianCeDuiXiang()) {
    Change(PlayerState::zhuiJi);
  } else if (player->KaoJinDuiXiang() || player->ZhaoGuaiWait() <= 0.0f) {
    // A search that found nothing waits a moment before the next one.
    Change(PlayerState::zhaoGuai);
  }
}

// ---- run -------------------------------------------------------------------------------------

void Move_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  player->DongHua().SetBool(true);
}

void Move_Player::OnUpdate() {
  if (player->IsDead()) {
    Change(PlayerState::die);
    // Leaves before the movement code, so a dead player does not take one more step.
    return;
  }
  moveX = player->JoystickX();
  moveY = player->JoystickY();
  // A purely vertical stick passes 0 here and keeps the current facing.
  player->SetSpriteFangXiang(moveX);
  if (moveX == 0.0f && moveY == 0.0f) {
    Change(PlayerState::idle);
    return;
  }
  // Speed() is halved while frozen.
  const engine::Vec2 move = engine::Vec2{moveX, moveY} * (kStep * player->Speed());
  if (engine::Rigidbody2D* rb = player->Rbody()) {
    rb->MovePosition(rb->Position() + move);
  } else {
    player->GetObject().SetPosition(player->GetObject().Position() + move);
  }
}

void Move_Player::OnExit() {
  // Matches the SetBool(true) of OnEnter, whichever transition ends the run.
  player->DongHua().SetBool(false);
}

// ---- attack ----------------------------------------------------------------------------------

void Attack_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  // Allows one animation trigger per swing; it is set again once the trigger has fired.
  isDongHua = false;
}

void Attack_Player::OnUpdate() {
  if (ShengWuClass* target = player->GongJiDuiXiang()) {
    player->SetSpriteFangXiang(FacingTo(*player, target->GetObject().Position()));
    time += kStep;
    const float interval = player->HitSpeed();  // doubled while frozen
    // Starts the animation just before the blow: with an interval of 0.6 it fires once time
    // reaches about 0.5, and with the frozen interval of 1.2 at about 1.1.
    if (!isDongHua && interval - time <= 0.1f) {
      player->DongHua().SetTrigger(player->AttackTrigger());
      isDongHua = true;
    }
    if (time >= interval) {
      time = 0.0f;
      // Every range kind other than Melee takes the ranged path.
      if (player->GetAttackRangeEnum() != AttackRangeEnum::Melee) {
        player->Hit_Ranged();
      } else {
        player->Hit_Melee();
      }
      // Passing through idle runs PanDuanJianCe again; while a target stays in range, idle leads
      // back here for the next swing.
      Change(PlayerState::idle);
    }
  } else {
    Change(PlayerState::idle);
  }
  if (player->IsJoystickMoved()) Change(PlayerState::run);
}

// ---- staggers ----------------------------------------------------------------------------------

void JiangChiHit_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  time = 0.0f;
}

void JiangChiHit_Player::OnUpdate() {
  time += kStep;
  if (time >= player->JiangChiTimeMax_Hit()) {
    // The joystick does not shorten the stagger; it only decides which state follows it.
    Change(player->IsJoystickMoved() ? PlayerState::run : PlayerState::idle);
  }
}

void JiangChiBlock_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  time = 0.0f;
  player->DongHua().SetTrigger("Block");
}

void JiangChiBlock_Player::OnUpdate() {
  time += kStep;
  if (time >= player->JiangChiTimeMax_Block()) {
    Change(player->IsJoystickMoved() ? PlayerState::run : PlayerState::idle);
  }
}

// ---- auto-fight search -------------------------------------------------------------------------

void ZhaoGuai_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  noDestination = false;
  if (ShengWuClass* near = player->KaoJinDuiXiang()) {
    // Remembered so that OnExit clears the KaoJin target only when this walk was heading for it.
    isKaoJin = true;
    player->AIXunLuStart(&near->GetObject());
  } else {
    isKaoJin = false;
    ICreatureMap* map = ICreatureMap::Instance();
    ShengWuClass* prey = map ? map->GetRandomGuai() : nullptr;
    // A hidden monster is one waiting in the pool: nothing to walk to.
    if (prey && prey->GetObject().ActiveInHierarchy() && !prey->IsDead()) {
      player->AIXunLuStart(&prey->GetObject());
    } else {
      // The state is not changed while it is still being entered; OnUpdate sees the flag and goes
      // back to idle.
      noDestination = true;
    }
  }
  player->DongHua().SetBool(true);
}

void ZhaoGuai_Player::OnUpdate() {
  if (!player->IsZiDongDaGuai()) {
    Change(PlayerState::idle);
    return;
  }
  if (noDestination) {
    // Without this wait idle would start the next search on its following update.
    player->SetZhaoGuaiWait(Player::kZhaoGuaiRetry);
    Change(PlayerState::idle);
    return;
  }
  player->UpdatePathMove(kStep);
  if (player->CaiJiDuiXiang()) {
    Change(PlayerState::caiJi);
  } else if (player->JianCeDuiXiang()) {
    Change(PlayerState::zhuiJi);
  }
  // One of the branches above may already have left this state. Without the comparison, reaching
  // the end of the path in the same tick would replace the gathering or chase with idle.
  if (fsmManager->DangQianState() == this && player->ReachedEndOfPath()) {
    Change(PlayerState::idle);
  }
}

void ZhaoGuai_Player::OnExit() {
  if (isKaoJin) {
    isKaoJin = false;
    player->ClearKaoJinDuiXiang();
  }
  // Stops the repeating path request too, which would otherwise go on after the state has ended.
  player->AIXunLuOver();
  player->DongHua().SetBool(false);
}

// ---- chase ------------------------------------------------------------------------------------

void ZhuiJi_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  if (ShengWuClass* target = player->JianCeDuiXiang()) player->AIXunLuStart(&target->GetObject());
  player->DongHua().SetBool(true);
}

void ZhuiJi_Player::OnUpdate() {
  if (!player->IsZiDongDaGuai()) {
    Change(PlayerState::idle);
    return;
  }
  player->UpdatePathMove(kStep);
  if (ShengWuClass* target = player->GongJiDuiXiang()) {
    const engine::Vec2 from = player->GetObject().Position();
    const engine::Vec2 d = target->GetObject().Position() - from;
    const float length = d.Length();
    // Avoids dividing by zero when both stand on the same point. Otherwise an offset of (3, 4) has
    // length 5 and gives the direction (0.6, 0.8).
    const engine::Vec2 dir = length < 1e-5f ? engine::Vec2{} : d / length;
    const uint32_t walls = engine::Physics2D::GetMask({"ZuDang"});
    // A target in range but behind a "ZuDang" obstacle is not attacked yet; the player keeps
    // following the path until the ray is clear.
    if (!player->Raycast(dir, length, walls)) Change(PlayerState::attack);
  } else if (!player->JianCeDuiXiang()) {
    // The prey died or walked out of sight: nothing is left to chase.
    Change(PlayerState::idle);
  }
}

void ZhuiJi_Player::OnExit() {
  player->AIXunLuOver();
  player->DongHua().SetBool(false);
}

// ---- gathering --------------------------------------------------------------------------------

void CaiJi_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  if (CaiJiWuClass* c = player->CaiJiDuiXiang()) {
    player->SetSpriteFangXiang(FacingTo(*player, c->GetObject().Position()));
  }
}

void CaiJi_Player::OnUpdate() {
  if (CaiJiWuClass* c = player->CaiJiDuiXiang()) {
    // Called on every update for as long as the gathering target remains.
    c->CaiJi();
  } else {
    Change(PlayerState::idle);
  }
  if (player->GongJiDuiXiang()) Change(PlayerState::attack);
  if (player->IsJoystickMoved()) Change(PlayerState::run);
}

// ---- dead -------------------------------------------------------------------------------------

void Dead_Player::OnEnter() {
  player = static_cast<Player*>(mono);
  time = 0.0f;
  // Paired with SetYouLing(false) at the end of OnUpdate, the one place here that ends this state.
  player->SetYouLing(true);
  player->ShowSiWang(timeMax);
}

void Dead_Player::OnUpdate() {
  time += kStep;
  player->ShowSiWang(timeMax - time);
  if (time < timeMax) return;
  // After the remaining times, -1 is passed as a separate closing value.
  player->ShowSiWang(-1.0f);
  player->SetYouLing(false);
  player->HuiCheng();
  // Idle tests IsDead on its next update and would return to die at once if the flag were still
  // set by then.
  Change(PlayerState::idle);
}
