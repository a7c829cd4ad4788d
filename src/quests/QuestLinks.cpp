/*
 * Passes each call of the quest rules on to the object that does the work. The message, tracker
 * and experience bar calls fetch their instance every time and do nothing when it is null, so no
 * pointer is kept between calls. The character and save calls use managers returned by reference
 * and have no such check.
 */
#include "quests/QuestLinks.h"

#include "sound/MusicManager.h"
#include "player/PlayerLinks.h"
#include "player/PlayerManager.h"
#include "quests/RenWuTiShiUI.h"
#include "save/DataManager.h"
#include "ui/TiShiManager.h"

namespace questlinks {

void SetRenWuTiShi(const std::string& text) {
  if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetRenWuTiShi(text);
}

void SetTiShi(const std::string& text) {
  if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetTiShi(text);
}

void SetCuoWuTiShi(const std::string& text) {
  if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetCuoWuTiShi(text);
}

void PlaySeSound(const std::string& path) {
  MusicManager::Se(path);
}

void SetTiShi_R(const ItemPtr& item) {
  if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetTiShi_R(item, 1);
}

void GengXinNPCZhuangTai() {
  playerlinks::GengXinNPCZhuangTai();
}

void GengXinRenWuYuLian(bool open) {
  RenWuTiShiUI* tracker = RenWuTiShiUI::Instance();
  if (!tracker) return;
  // Rows are rebuilt whether or not the list opens, and before it unfolds, so it opens with
  // current lines.
  tracker->GengXinNeiRong();
  if (open) tracker->TanChuRenWuTiShi();
}

void TongBuEXP() {
  if (IPlayerAvatar* player = IPlayerAvatar::Instance()) player->TongBuEXP();
}

int32_t PlayerLevel() {
  return PlayerManager::Instance().PlayerLevel();
}

int32_t PlayerZhiYe() {
  return PlayerManager::Instance().PlayerZhiYe();
}

int32_t BeiBaoShengYuGe() {
  return PlayerManager::Instance().GetBeiBaoShengYuGe();
}

bool AddBeiBaoItem(const ItemPtr& item) {
  return PlayerManager::Instance().AddBeiBaoItem(item);
}

void SaveGameDate() {
  // The int result is dropped here; DataManager logs a failed save and keeps the reason for
  // SaveError.
  DataManager::Instance().SaveGameDate();
}

}  // namespace questlinks
