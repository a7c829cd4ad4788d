#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

/// The loading panel's bar.
class LoadingUI {
 public:
  /// Sets the bar's fill (0 to 1).
  void SetLoadingTiao(float l) { fill = l; }
  float Fill() const { return fill; }

 private:
  float fill = 0.0f;
};

/// The UI shell: switches the panels on and off. It lives in the start scene and registers
/// itself as Instance when created. The panels themselves arrive with the UI; what is open is
/// kept here (and logged) so the game flow can already drive them.
class GameUIManager : public engine::Behaviour {
 public:
  static GameUIManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  void OpenCloseLoading(bool b);
  void OpenClosePlayerUI(bool b);
  /// On showing, the start screens open at the login screen.
  void OpenCloseStartUI(bool b);
  /// Destroys the start screens 0.1 s later (the game proper is being entered).
  void XiaoHuiDengLu();

  /// The HUD's object, shown and hidden by OpenClosePlayerUI (set by the start scene).
  engine::Ref<engine::Object> PlayerUI;

  LoadingUI& GetLoadingUI() { return loadingUI; }
  bool IsLoadingOpen() const { return loadingOpen; }
  bool IsPlayerUIOpen() const { return playerUIOpen; }
  bool IsStartUIOpen() const { return startUIOpen; }
  /// False once the start screens were destroyed.
  bool HasStartUI() const { return hasStartUI; }

 private:
  LoadingUI loadingUI;
  bool loadingOpen = false;
  bool playerUIOpen = false;
  bool startUIOpen = false;
  bool hasStartUI = true;
};
