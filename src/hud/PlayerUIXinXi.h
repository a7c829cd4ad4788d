#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "player/PlayerViews.h"
#include "ui/NaiJiuTiShi.h"
#include "world/WorldViews.h"

class NPC;
class ChuanSongDian;
class MiNiMapRanderTexture;
class RenWuTiShiUI;
class XueTiao;
class YaoDaiItemButton;
class YaoGanUI;
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

/// The HUD: life, mana and experience bars, level, combat power, the map name over the
/// minimap, the bag label, the wear warning, the belt, the quest tracker, the buttons of the
/// sheet, the bag and the settings, the auto-play switch, the context buttons near an NPC or
/// a teleport point, and the on-screen joystick with the keys and pad buttons of play. It
/// registers itself as Instance and installs itself as the HUD the character, the NPCs, the
/// teleport points and the map tell.
class PlayerUIXinXi : public engine::Behaviour,
                      public INPCHud,
                      public IChuanSongHud,
                      public IPlayerHud,
                      public IMapNameHud {
 public:
  /// Where the auto-play panel slides (HUD units above the bottom right).
  static constexpr float kGuaJiOn = 200.0f;
  static constexpr float kGuaJiOff = 400.0f;
  static constexpr int kYaoDaiCount = 6;

  /// The registered instance, or nullptr when none exists.
  static PlayerUIXinXi* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// The wear warning, the bag label and the combat power are drawn afresh whenever the HUD
  /// shows.
  void OnEnable() override;
  /// Keys, pad and joystick of play.
  void Update(float dt) override;
  /// The character's mark on the minimap's picture, where the minimap shows the character.
  void LateUpdate(float dt) override;

  // ---- display updates ----
  void TongBuLevel(int32_t l) override;
  void TongBuZhanDouLi(int64_t z);
  void TongBuHP(int64_t hp, int64_t max) override;
  void TongBuMP(int64_t mp, int64_t max) override;
  void TongBuEXP(int64_t exp, int64_t max) override;
  /// Redraws the belt buttons from the character's belt (called whenever belt or bag change).
  void TongBuYaoDai() override;
  void TongBuBeiBaoShu();
  void TongBuMiNiMap(const std::string& mapName) override;
  /// Redraws the wear warning from what the character wears.
  void SetNaiJiuTiShi() override;
  /// Drinks the first belt potion with an effect of kind `leiXing` (0 life, 1 mana).
  void ZiDongHeYao(int32_t leiXing) override;
  /// Refreshes the quest tracker and opens it when a quest is current (the flag is not read).
  void GengXinRenWuYuLian(bool flag);
  void GengXinRenWuYuLian();
  /// What showing the HUD does.
  void SetUI();
  int YaoDaiRefreshCount() const { return yaoDaiRefreshCount; }

  // ---- context ----
  void SetNPC(bool b, NPC* npc) override;
  void SetChuanSongMen(bool b, ChuanSongDian* point) override;
  NPC* NPCDuiXing() const { return npcDuiXiang.Get(); }
  ChuanSongDian* ChuanSongMen() const { return chuanSongMen.Get(); }

  // ---- buttons ----
  void SetGuaJi();
  void OpenBeiBao();
  void OpenSheZhi();
  void OpenShuXingUI();
  void OpenJiaoHuUI();
  void OpenJiaoYiUI();
  void OpenJiaGongUI();
  /// The enter button: teleports through the point the character stands on, if any.
  void JinRuMap();

  // ---- parts ----
  NaiJiuTiShi& NaiJiuUI() { return naiJiuUI; }
  engine::Ref<XueTiao> HP, MP, EXP;
  engine::Ref<engine::Object> CanXueTiShiGO;
  engine::Ref<engine::ui::Text> ZhanLiText, LevelText, MapNameText, BeiBaoShuText;
  engine::Ref<engine::Object> TopUI, DownUI, CaoZuoGO, GuaJiUIRT, GuaJiTiShiGO;
  engine::Ref<engine::ui::Button> GuaJiButton;
  std::vector<engine::Ref<YaoDaiItemButton>> YaoDaiItems;
  engine::Ref<engine::ui::Button> JiaoTanButton, JiaoYiButton, JinRuButton, JiaGongButton;
  engine::Ref<RenWuTiShiUI> RenWuYuLanUI;
  engine::Ref<engine::ui::Button> PlayerButton, BeiBaoButton, GengDuoButton, SheZhiButton;
  engine::Ref<YaoGanUI> YaoGan;
  engine::Ref<engine::ui::RectTransform> MiNiMapPlayer;

  /// Whether a button is on screen now.
  static bool IsShown(const engine::Ref<engine::ui::Button>& b);
  bool IsCanXueShown() const;

 private:
  void Build();
  void BuildCanXue(engine::Object& root);
  void BuildTop(engine::Object& root);
  void BuildMiniMap(engine::Object& root);
  void BuildDown(engine::Object& root);
  void BuildCaoZuo(engine::Object& root);
  void WireButtons();
  void ShowContextButtons();
  void ReadControls();
  void PressBelt(int index);

  NaiJiuTiShi naiJiuUI;
  int yaoDaiRefreshCount = 0;
  engine::Ref<NPC> npcDuiXiang;
  engine::Ref<ChuanSongDian> chuanSongMen;
  engine::Ref<MiNiMapRanderTexture> miniMap;
  bool panelWasOpen = false;
  bool steering = false;
  float pulse = 0.0f;
};
