#pragma once

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "player/PlayerViews.h"
#include "ui/NaiJiuTiShi.h"
#include "world/WorldViews.h"

class NPC;
class ChuanSongDian;

/// The HUD. It registers itself as Instance when created, and installs itself as the HUD the
/// NPCs and teleport points tell about the character at hand. Its bars, buttons and belt
/// widgets arrive with the HUD; until then it keeps the wear warning, counts the belt redraws
/// and remembers the NPC and the teleport point the context buttons act on.
class PlayerUIXinXi : public engine::Behaviour,
                      public INPCHud,
                      public IChuanSongHud,
                      public IPlayerHud {
 public:
  /// The registered instance, or nullptr when none exists.
  static PlayerUIXinXi* Instance();

  void Awake() override;
  void OnDestroy() override;
  /// The wear warning is drawn afresh whenever the HUD shows.
  void OnEnable() override;

  /// Redraws the belt buttons from the character's belt (called whenever belt or bag change).
  void TongBuYaoDai() override;
  /// Redraws the wear warning from what the character wears.
  void SetNaiJiuTiShi() override;
  int YaoDaiRefreshCount() const { return yaoDaiRefreshCount; }

  NaiJiuTiShi& NaiJiuUI() { return naiJiuUI; }

  /// With `b`, remembers `npc`; without, forgets it.
  void SetNPC(bool b, NPC* npc) override;
  /// With `b`, remembers `point`; without, forgets it.
  void SetChuanSongMen(bool b, ChuanSongDian* point) override;
  /// The NPC whose area the character is in, or nullptr.
  NPC* NPCDuiXing() const { return npcDuiXiang.Get(); }
  /// The teleport point the character stands on, or nullptr.
  ChuanSongDian* ChuanSongMen() const { return chuanSongMen.Get(); }
  /// The enter button: teleports through the point the character stands on, if any.
  void JinRuMap();
  /// The talk button: opens the NPC panel for the NPC at hand, if any.
  void OpenJiaoHuUI();

 private:
  NaiJiuTiShi naiJiuUI;
  int yaoDaiRefreshCount = 0;
  engine::Ref<NPC> npcDuiXiang;
  engine::Ref<ChuanSongDian> chuanSongMen;
};
