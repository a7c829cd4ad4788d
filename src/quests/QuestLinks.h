#pragma once

// The quest rules' calls into the character state, the world and the UI. Each object may be
// missing (no map loaded, no HUD yet, a test without a scene); a missing one has nothing to
// show or redraw.

#include <cstdint>
#include <string>

#include "items/ItemClass.h"

namespace questlinks {

/// The quest progress line.
void SetRenWuTiShi(const std::string& text);
/// A toast.
void SetTiShi(const std::string& text);
/// The error line.
void SetCuoWuTiShi(const std::string& text);
/// A one-shot sound at the sound volume.
void PlaySeSound(const std::string& path);
/// The notice for an item the character received.
void SetTiShi_R(const ItemPtr& item);

/// Every NPC of the map recomputes its quest statuses and markers.
void GengXinNPCZhuangTai();
/// Rebuilds the quest tracker; `open` also unfolds it when a quest is current.
void GengXinRenWuYuLian(bool open);
/// The HUD's experience bar follows the character's experience.
void TongBuEXP();

int32_t PlayerLevel();
int32_t PlayerZhiYe();
int32_t BeiBaoShengYuGe();
/// Gives the item to the character (gold and experience go to the purse and the level).
bool AddBeiBaoItem(const ItemPtr& item);

/// Writes the account and character records.
void SaveGameDate();

}  // namespace questlinks
