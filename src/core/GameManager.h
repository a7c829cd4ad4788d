#pragma once

#include <string>

#include "core/GameConfig.h"
#include "creatures/CreatureMap.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

class CameraFollw;

/// The top-level controller of the game, in the persistent start scene. It checks the
/// published version, starts the services in their fixed order, shows the start screens,
/// loads maps on top of the start scene and places the character, and saves every 60 s.
class GameManager : public engine::Behaviour, public IMapTravel {
 public:
  static constexpr float saveGameTime = 60.0f;
  /// Play time between two backups of the save (one is also made on each map change).
  static constexpr float backupGameTime = 600.0f;

  static GameManager* Instance();

  /// Set by the start scene's builder before the object wakes.
  void Configure(GameConfig config) { this->config = std::move(config); }
  const GameConfig& Config() const { return config; }

  void Awake() override;
  /// Starts the version check and keeps the screen awake.
  void Start() override;
  /// The autosave timer.
  void Update(float dt) override;
  void OnDestroy() override;

  /// Starts the services, then shows the start screens. Called only by the version check.
  void GameStart();
  /// Enters the game proper: the start screens go and "Map0" loads at spawn point 0.
  void JinRuGame();
  /// Loads a map and puts the character at spawn point `weiZhiID`. The name must be a row of
  /// the map table; any other name is refused with a log line.
  void LoadMap(const std::string& mapName, int weiZhiID) override;
  /// Progress of LoadMap.
  void LoadJinDu(float f);
  /// Moves the character to spawn point 0 of the current map.
  void SetPlayerZuoBiao();
  /// The screen size in pixels.
  engine::Vec2 GetPingMuSize() const;
  /// The retry button: closes the modal box and checks the version again.
  void ChongXinYanZheng();
  /// The update button: opens the store page in the browser.
  void GengXinGame();

  /// The save a game makes when the player quits, so nothing since the last autosave is
  /// lost; nothing before the services are up.
  void SaveOnQuit();

  bool GameIsStart() const { return gameIsStart; }
  float Time() const { return time; }
  int PlayerZuoBiao() const { return playerZuoBiao; }
  int AutosaveCount() const { return autosaveCount; }
  int BackupCount() const { return backupCount; }
  /// Set when start-up met broken content or a broken store; the caller stops with this code.
  int FatalExitCode() const { return fatalExitCode; }

  engine::Ref<engine::Object> PlayerObject;
  engine::Ref<CameraFollw> CameraManager;

 private:
  void StartVersionCheck();
  void OnVersionReply(bool transportOk, long status, const std::string& body);
  void ShowNetworkPrompt();
  void FinishLoad();
  void PlaceCharacter(engine::Vec2 position);
  void Autosave();
  void BackUpSave();
  void LogLoadedRecords();

  GameConfig config;
  bool gameIsStart = false;
  int playerZuoBiao = 0;
  float time = 0.0f;
  int autosaveCount = 0;
  float backupTime = 0.0f;
  int backupCount = 0;
  int fatalExitCode = 0;
  bool checking = false;
};
