#pragma once

/// The character's quests: the current ones and those handed in.
class QuestDataManager {
 public:
  static QuestDataManager& Instance();
  static void ResetInstance();

  /// Takes the quest lists from the loaded character record.
  void Init();
  bool IsInitialised() const { return initialised; }

 private:
  bool initialised = false;
};
