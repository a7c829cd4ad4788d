#pragma once

#include "creatures/FSMState.h"

class GuaiWu;

/// The eight states of a monster. Each keeps its owner, looked up again on every entry.
class GuaiWuState : public FSMState {
 public:
  GuaiWuState(PlayerState id, GuaiWu* owner, FSMManager* machine);
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override {}

 protected:
  void Change(PlayerState id);
  GuaiWu* guaiWu;
};

/// Stands 1 to 2 s, then wanders; attacks whoever is in reach.
class Idle_Guai : public GuaiWuState {
 public:
  Idle_Guai(GuaiWu* owner, FSMManager* machine) : GuaiWuState(PlayerState::idle, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;
  float Time() const { return time; }

 private:
  float time = 0.0f;
  float idleTime = 0.0f;
};

/// A short random move of 1 to 1.5 s; targets are not checked meanwhile.
class Move_Guai : public GuaiWuState {
 public:
  Move_Guai(GuaiWu* owner, FSMManager* machine) : GuaiWuState(PlayerState::run, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float moveTime = 0.0f;
  float moveTimeMax = 0.0f;
  float moveX = 0.0f;
  float moveY = 0.0f;
};

/// Hits every attack interval; the timer runs on across entries.
class Attack_Guai : public GuaiWuState {
 public:
  Attack_Guai(GuaiWu* owner, FSMManager* machine)
      : GuaiWuState(PlayerState::attack, owner, machine) {}
  void OnUpdate() override;

 private:
  float time = 0.0f;
};

class JiangChiHit_Guai : public GuaiWuState {
 public:
  JiangChiHit_Guai(GuaiWu* owner, FSMManager* machine)
      : GuaiWuState(PlayerState::jiangChi_Hit, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float time = 0.0f;
};

class JiangChiBlock_Guai : public GuaiWuState {
 public:
  JiangChiBlock_Guai(GuaiWu* owner, FSMManager* machine)
      : GuaiWuState(PlayerState::jiangChi_Block, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float time = 0.0f;
};

/// Follows the detected target; gives up 500 units from where the chase began.
class ZhuiJi_Guai : public GuaiWuState {
 public:
  ZhuiJi_Guai(GuaiWu* owner, FSMManager* machine)
      : GuaiWuState(PlayerState::zhuiJi, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};

/// Walks back to where the chase began, at double speed.
class FanHui_Guai : public GuaiWuState {
 public:
  FanHui_Guai(GuaiWu* owner, FSMManager* machine)
      : GuaiWuState(PlayerState::fanHui, owner, machine) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};

class Dead_Guai : public GuaiWuState {
 public:
  Dead_Guai(GuaiWu* owner, FSMManager* machine) : GuaiWuState(PlayerState::die, owner, machine) {}
};
