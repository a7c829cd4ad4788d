#pragma once

#include "engine/Behaviour.h"
#include "ui/NaiJiuTiShi.h"

/// The HUD. It registers itself as Instance when created. Its bars, buttons and belt widgets
/// arrive with the HUD; until then it keeps the wear warning and counts the belt redraws.
class PlayerUIXinXi : public engine::Behaviour {
 public:
  /// The registered instance, or nullptr when none exists.
  static PlayerUIXinXi* Instance();

  void Awake() override;
  void OnDestroy() override;

  /// Redraws the belt buttons from the character's belt (called whenever belt or bag change).
  void TongBuYaoDai();
  int YaoDaiRefreshCount() const { return yaoDaiRefreshCount; }

  NaiJiuTiShi& NaiJiuUI() { return naiJiuUI; }

 private:
  NaiJiuTiShi naiJiuUI;
  int yaoDaiRefreshCount = 0;
};
