#pragma once

// The character state's calls into the world and the UI, through what those install (see
// PlayerViews.h). Each may be missing; a missing one has nothing to redraw.

#include "player/PlayerViews.h"

namespace playerlinks {

/// The character in the world re-reads every number.
inline void PlayerGetPlayerDate() {
  if (IPlayerAvatar* player = IPlayerAvatar::Instance()) player->GetPlayerDate();
}

/// The character in the world re-reads HP and MP.
inline void PlayerTongBuHPMP() {
  if (IPlayerAvatar* player = IPlayerAvatar::Instance()) {
    player->TongBuHP();
    player->TongBuMP();
  }
}

inline void TongBuYaoDai() {
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->TongBuYaoDai();
}

inline void SetNaiJiuTiShi() {
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->SetNaiJiuTiShi();
}

/// Redraws the inventory panel when it is open.
inline void ShuaXinBeiBao() {
  if (IBeiBaoView* panel = IBeiBaoView::Instance(); panel && panel->IsOpen()) {
    panel->ShuaXinJieMian();
  }
}

/// Every NPC of the map recomputes its quest markers.
inline void GengXinNPCZhuangTai() {
  if (INPCMarkers* npcs = INPCMarkers::Instance()) npcs->GengXinNPCZhuangTai();
}

}  // namespace playerlinks
