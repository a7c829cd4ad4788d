#pragma once

/// The single owner of the character's state. Start-up builds it from the loaded character
/// record.
class PlayerManager {
 public:
  static PlayerManager& Instance();
  static void ResetInstance();

  /// Builds the character state from the loaded character record.
  void Init();
  bool IsInitialised() const { return initialised; }

 private:
  bool initialised = false;
};
