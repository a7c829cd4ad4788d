/*
 * Links the HUD to the world: NPCs, teleport points and the player code reach it through the three
 * interfaces it installs in Awake and removes in OnDestroy. They tell it which NPC or teleport
 * point is at hand, and the context buttons later act on that remembered target.
 */
#include "ui/PlayerUIXinXi.h"

#include "creatures/NPC.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerManager.h"
#include "ui/GameUIManager.h"
#include "world/ChuanSongDian.h"

namespace {
PlayerUIXinXi* instance = nullptr;
}

PlayerUIXinXi* PlayerUIXinXi::Instance() {
  return instance;
}

void PlayerUIXinXi::Awake() {
  instance = this;
  engine::ui::RectOf(GetObject()).Stretch();
  // Built before the installs, so the warning's images exist when the first call arrives through
  // IPlayerHud.
  naiJiuUI.Build(GetObject());
  INPCHud::Install(this);
  IChuanSongHud::Install(this);
  IPlayerHud::Install(this);
}

void PlayerUIXinXi::OnDestroy() {
  if (instance == this) instance = nullptr;
  INPCHud::Uninstall(this);
  IChuanSongHud::Uninstall(this);
  IPlayerHud::Uninstall(this);
}

void PlayerUIXinXi::TongBuYaoDai() {
  ++yaoDaiRefreshCount;
  engine::Log::Debug("HUD belt redrawn");
}

void PlayerUIXinXi::OnEnable() {
  // The HUD can be enabled before the player's data is ready; there is no equipment to read then.
  if (PlayerManager::Instance().IsInitialised()) SetNaiJiuTiShi();
}

void PlayerUIXinXi::SetNaiJiuTiShi() {
  const PlayerManager& pm = PlayerManager::Instance();
  // The order must match the fields of NaiJiuSlots: head, YiFu into shen, belt, gloves, shoes,
  // left hand, right hand. They all have the same type, so the compiler would not notice a swap.
  naiJiuUI.SetNaiJiuTiShi({pm.ZhuangBei_Tou(), pm.ZhuangBei_YiFu(), pm.ZhuangBei_YaoDai(),
                           pm.ZhuangBei_ShouTao(), pm.ZhuangBei_XieZi(), pm.ZhuangBei_Shou_L(),
                           pm.ZhuangBei_Shou_R()});
}

void PlayerUIXinXi::SetNPC(bool b, NPC* npc) {
  npcDuiXiang = b ? engine::Ref<NPC>(npc) : engine::Ref<NPC>();
  // Walking away from the NPC ends the talk.
  if (!b) {
    if (GameUIManager* shell = GameUIManager::Instance()) shell->OpenCloseJiaoHuUI(false, nullptr);
  }
  engine::Log::Debug(b ? "HUD: an NPC at hand" : "HUD: no NPC at hand");
}

void PlayerUIXinXi::OpenJiaoHuUI() {
  // The reference gives null when no NPC is remembered, and the button then does nothing.
  NPC* npc = npcDuiXiang.Get();
  GameUIManager* shell = GameUIManager::Instance();
  if (npc && shell) shell->OpenCloseJiaoHuUI(true, npc);
}

void PlayerUIXinXi::JinRuMap() {
  if (ChuanSongDian* point = chuanSongMen.Get()) point->ChuanSong();
}

void PlayerUIXinXi::SetChuanSongMen(bool b, ChuanSongDian* point) {
  chuanSongMen = b ? engine::Ref<ChuanSongDian>(point) : engine::Ref<ChuanSongDian>();
  engine::Log::Debug(b ? "HUD: a teleport point at hand" : "HUD: no teleport point at hand");
}
