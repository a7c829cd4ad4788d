#pragma once

#include <map>
#include <memory>

#include "creatures/FSMState.h"

/// A minimal finite-state machine: states keyed by id, one current state.
///
/// ChangeState takes effect at once, inside the call, and never checks whether the id is
/// already current: changing to the current id runs its OnExit and then its OnEnter again,
/// which restarts that state's timers. A state's OnUpdate may change state several times;
/// every intermediate state gets its OnEnter and OnExit and the last change wins.
class FSMManager {
 public:
  /// Registers a state under its id. Registering an id twice is a programming error.
  void AddState(std::unique_ptr<FSMState> state);

  /// Exit the current state (if any), make `id` current, enter it. `id` must be registered.
  void ChangeState(PlayerState id);

  /// Forwards the tick to the current state; does nothing before the first change.
  void Update();

  FSMState* DangQianState() const { return dangQianState; }
  bool HasState(PlayerState id) const { return stateDic.count(id) != 0; }
  /// Id of the current state; only meaningful once a state is current.
  PlayerState CurrentID() const;

 private:
  std::map<PlayerState, std::unique_ptr<FSMState>> stateDic;
  FSMState* dangQianState = nullptr;
};
