#pragma once

#include "creatures/PlayerState.h"

class FSMManager;
namespace engine {
class Behaviour;
}

/// Base of every concrete state. A state knows its id, its owning actor (not owned) and the
/// machine that holds it; all behaviour lives in the subclasses.
class FSMState {
 public:
  FSMState(PlayerState id, engine::Behaviour* owner, FSMManager* machine)
      : stateID(id), mono(owner), fsmManager(machine) {}
  virtual ~FSMState() = default;

  PlayerState StateID() const { return stateID; }

  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;

 protected:
  PlayerState stateID;
  engine::Behaviour* mono;  ///< the owning actor; concrete states keep a typed pointer too
  FSMManager* fsmManager;
};
