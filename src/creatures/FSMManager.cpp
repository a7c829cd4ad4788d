/*
 * Owns the states by id and hands control between them: AddState fills the map, ChangeState swaps
 * the current state, and Update ticks it.
 */
#include "creatures/FSMManager.h"

#include <cassert>
#include <stdexcept>
#include <string>

void FSMManager::AddState(std::unique_ptr<FSMState> state) {
  assert(state);
  // Read before the pointer is moved into the map.
  const PlayerState id = state->StateID();
  const bool inserted = stateDic.emplace(id, std::move(state)).second;
  if (!inserted) {
    throw std::logic_error(std::string("state registered twice: ") + PlayerStateName(id));
  }
}

void FSMManager::ChangeState(PlayerState id) {
  auto it = stateDic.find(id);
  // Checked before OnExit, so an unknown id throws with the current state untouched.
  if (it == stateDic.end()) {
    throw std::logic_error(std::string("state not registered: ") + PlayerStateName(id));
  }
  if (dangQianState) dangQianState->OnExit();
  // Set before OnEnter, so the entering state already sees itself as current.
  dangQianState = it->second.get();
  dangQianState->OnEnter();
}

void FSMManager::Update() {
  if (dangQianState) dangQianState->OnUpdate();
}

PlayerState FSMManager::CurrentID() const {
  assert(dangQianState);
  return dangQianState->StateID();
}
