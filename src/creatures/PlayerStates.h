/*
 * Declares the player character's states, one class per activity, on top of a base that holds the
 * owner and the shortcut for switching. Each constructor hands its own fixed PlayerState id to the
 * base, and that id is what other states name when they ask for a change. The objects carry timers
 * and flags from one update to the next, so whatever must start afresh is reset in OnEnter.
 */
#pragma once

#include "creatures/FSMState.h"

class Player;

/// The nine states of the player character. Each looks its owner up again on entry.
class PlayerStateBase : public FSMState {
 public:
  PlayerStateBase(PlayerState id, Player* owner, FSMManager* machine);

 protected:
  // Set by the constructor and again from mono on each entry; the cast is unchecked, so mono must
  // be a Player.
  Player* player;
  void Change(PlayerState id);
};

class Idle_Player : public PlayerStateBase {
 public:
  Idle_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::idle, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
};

class Move_Player : public PlayerStateBase {
 public:
  Move_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::run, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  // The joystick values read in the latest update, kept as members but not used by the other
  // states.
  float moveX = 0.0f;
  float moveY = 0.0f;
};

class Attack_Player : public PlayerStateBase {
 public:
  Attack_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::attack, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
  float time = 0.0f;  ///< kept across entries: a cycle cut short goes on where it stopped
  // True once the swing of the current entry has been triggered, which stops it from firing on
  // each remaining step.
  bool isDongHua = false;
};

class JiangChiHit_Player : public PlayerStateBase {
 public:
  JiangChiHit_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::jiangChi_Hit, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
  float time = 0.0f;
};

class JiangChiBlock_Player : public PlayerStateBase {
 public:
  JiangChiBlock_Player(Player* p, FSMManager* m)
      : PlayerStateBase(PlayerState::jiangChi_Block, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
  float time = 0.0f;
};

class ZhaoGuai_Player : public PlayerStateBase {
 public:
  ZhaoGuai_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::zhaoGuai, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  // True while the walk leads to the player's KaoJinDuiXiang; OnExit uses it to decide whether to
  // clear that target.
  bool isKaoJin = false;

 private:
  bool noDestination = false;
};

class ZhuiJi_Player : public PlayerStateBase {
 public:
  ZhuiJi_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::zhuiJi, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};

class CaiJi_Player : public PlayerStateBase {
 public:
  CaiJi_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::caiJi, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
};

class Dead_Player : public PlayerStateBase {
 public:
  // Has the same value as Player::kDeadTimeMax but is a separate constant, so changing one leaves
  // the other as it was.
  static constexpr float timeMax = 10.0f;
  Dead_Player(Player* p, FSMManager* m) : PlayerStateBase(PlayerState::die, p, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override {}
  float time = 0.0f;
};
