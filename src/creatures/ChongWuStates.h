/*
 * Declares the states that the pet's state machine switches between. Their shared base keeps the
 * pet as a ChongWu, and each state passes its own PlayerState id up to FSMState.
 */
#pragma once

#include "creatures/ChongWu.h"
#include "creatures/FSMState.h"

/// The pet's three states.
class ChongWuStateBase : public FSMState {
 public:
  ChongWuStateBase(PlayerState id, ChongWu* owner, FSMManager* machine)
      : FSMState(id, owner, machine), chongWu(owner) {}

 protected:
  // The owner with its full type, so states can call pet methods directly; each OnEnter sets it
  // again from mono.
  ChongWu* chongWu;
};

class Idle_ChongWu : public ChongWuStateBase {
 public:
  Idle_ChongWu(ChongWu* c, FSMManager* m) : ChongWuStateBase(PlayerState::idle, c, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  // Idle starts no path, so there is none to end.
  void OnExit() override {}
};

class ShiQu_ChongWu : public ChongWuStateBase {
 public:
  ShiQu_ChongWu(ChongWu* c, FSMManager* m) : ChongWuStateBase(PlayerState::shiQu, c, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};

class GenSui_ChongWu : public ChongWuStateBase {
 public:
  GenSui_ChongWu(ChongWu* c, FSMManager* m) : ChongWuStateBase(PlayerState::genSui, c, m) {}
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
};
