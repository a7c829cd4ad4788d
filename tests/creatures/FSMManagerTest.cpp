/*
 * Pins down the order in which the state machine calls the hooks of its states. The states of a
 * Machine share one journal and write a line for each hook, so tests can compare whole sequences
 * and not just the final state. A change runs its exit and enter hooks at once, even when it is
 * requested from inside an update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/FSMManager.h"

namespace {

// A state that writes what happens to it into a shared journal and can run a scripted
// update (changing state from inside OnUpdate).
class JournalState : public FSMState {
 public:
  // The owner is null, so these hooks must not touch it.
  JournalState(PlayerState id, FSMManager* m, std::vector<std::string>* journal)
      : FSMState(id, nullptr, m), journal_(journal) {}
  // Requested in this order on every update of the state; the list is not used up.
  std::vector<PlayerState> changesOnUpdate;

  void OnEnter() override { journal_->push_back(std::string("enter ") + PlayerStateName(stateID)); }
  void OnExit() override { journal_->push_back(std::string("exit ") + PlayerStateName(stateID)); }
  void OnUpdate() override {
    journal_->push_back(std::string("update ") + PlayerStateName(stateID));
    for (PlayerState next : changesOnUpdate) fsmManager->ChangeState(next);
  }

 private:
  std::vector<std::string>* journal_;
};

// The states keep the addresses of fsm and journal, so a Machine has to stay where it was built.
// The map holds plain pointers; the fsm owns the states.
struct Machine {
  FSMManager fsm;
  std::vector<std::string> journal;
  std::map<PlayerState, JournalState*> states;

  explicit Machine(std::initializer_list<PlayerState> ids) {
    for (PlayerState id : ids) {
      auto s = std::make_unique<JournalState>(id, &fsm, &journal);
      // Taken before the move below, which leaves s empty.
      states[id] = s.get();
      fsm.AddState(std::move(s));
    }
  }
};

using Journal = std::vector<std::string>;

TEST(FSMManager, UpdateBeforeAnyChangeDoesNothing) {
  Machine m{PlayerState::idle};
  m.fsm.Update();
  EXPECT_TRUE(m.journal.empty());
  EXPECT_EQ(m.fsm.DangQianState(), nullptr);
}

TEST(FSMManager, FirstChangeEntersWithoutExit) {
  Machine m{PlayerState::idle, PlayerState::run};
  m.fsm.ChangeState(PlayerState::run);
  EXPECT_EQ(m.journal, (Journal{"enter run"}));
  EXPECT_EQ(m.fsm.CurrentID(), PlayerState::run);
}

// Changing to the same state is no shortcut: a second hit restarts the hit state through both
// hooks.
TEST(FSMManager, ChangingToTheCurrentStateExitsAndEntersItAgain) {
  Machine m{PlayerState::jiangChi_Hit};
  m.fsm.ChangeState(PlayerState::jiangChi_Hit);
  m.fsm.ChangeState(PlayerState::jiangChi_Hit);
  EXPECT_EQ(m.journal, (Journal{"enter jiangChi_Hit", "exit jiangChi_Hit", "enter jiangChi_Hit"}));
}

TEST(FSMManager, TwoChangesInsideOneUpdateRunEveryHookAndTheLastWins) {
  Machine m{PlayerState::idle, PlayerState::attack, PlayerState::fanHui};
  m.states[PlayerState::idle]->changesOnUpdate = {PlayerState::attack, PlayerState::fanHui};
  m.fsm.ChangeState(PlayerState::idle);
  // Drops the "enter idle" line so that the comparison starts with the update.
  m.journal.clear();

  m.fsm.Update();

  // The attack state is entered and left without an update of its own, because the second change
  // follows within the same idle update.
  EXPECT_EQ(m.journal,
            (Journal{"update idle", "exit idle", "enter attack", "exit attack", "enter fanHui"}));
  EXPECT_EQ(m.fsm.CurrentID(), PlayerState::fanHui);
  m.journal.clear();
  m.fsm.Update();  // the next tick goes to the state that won
  EXPECT_EQ(m.journal, (Journal{"update fanHui"}));
}

TEST(FSMManager, MisuseIsAProgrammingError) {
  Machine m{PlayerState::idle};
  EXPECT_THROW(m.fsm.ChangeState(PlayerState::skill), std::logic_error);
  std::vector<std::string> journal;
  // The id is what clashes: a different object with the id idle is still refused.
  EXPECT_THROW(m.fsm.AddState(std::make_unique<JournalState>(PlayerState::idle, &m.fsm, &journal)),
               std::logic_error);
}

}  // namespace
