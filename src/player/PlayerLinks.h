#pragma once

// The character state's calls into the world and the UI. Each object may be missing (no map
// loaded, no HUD yet, a test without a scene); a missing one has nothing to redraw.

#include "creatures/Player.h"
#include "ui/BeiBaoUI.h"
#include "ui/PlayerUIXinXi.h"

namespace playerlinks {

/// The character in the world re-reads every number.
inline void PlayerGetPlayerDate() {
  if (Player* player = Player::Instance()) player->GetPlayerDate();
}

/// The character in the world re-reads HP and MP.
inline void PlayerTongBuHPMP() {
  if (Player* player = Player::Instance()) {
    player->TongBuHP();
    player->TongBuMP();
  }
}

inline void TongBuYaoDai() {
  if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) hud->TongBuYaoDai();
}

inline void SetNaiJiuTiShi() {
  if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) hud->NaiJiuUI().SetNaiJiuTiShi();
}

/// Redraws the inventory panel when it is open.
inline void ShuaXinBeiBao() {
  if (BeiBaoUI* panel = BeiBaoUI::Instance(); panel && panel->IsOpen()) panel->ShuaXinJieMian();
}

}  // namespace playerlinks
