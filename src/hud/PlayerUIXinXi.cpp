/*
 * Drives the HUD while the game runs: other systems push changes through the four installed
 * interfaces, and the methods here copy them onto the widgets that Build made. Bag, belt and gear
 * are not stored but read from PlayerManager at each redraw. The NPC and the teleport point in
 * reach are the context held here, and they decide which context buttons show and what those
 * buttons act on. Widgets are held as Refs and tested before use, so a part that does not exist is
 * passed over.
 */
#include "hud/PlayerUIXinXi.h"

#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/PlayerViews.h"
#include "quests/RenWuTiShiUI.h"
#include "ui/GameUIManager.h"
#include "ui/XueTiao.h"
#include "hud/YaoDaiItemButton.h"
#include "world/ChuanSongDian.h"
#include "world/MiNiMapRanderTexture.h"

namespace {
// Set in Awake and cleared in OnDestroy, so callers of Instance must be ready for nullptr.
PlayerUIXinXi* instance = nullptr;

void Show(const engine::Ref<engine::Object>& o, bool b) {
  if (engine::Object* obj = o.Get()) obj->SetActive(b);
}

void Show(const engine::Ref<engine::ui::Button>& o, bool b) {
  if (engine::ui::Button* button = o.Get()) button->GetObject().SetActive(b);
}

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (engine::ui::Text* text = t.Get()) text->SetText(s);
}

// Opening a panel no one has built yet shows nothing; say so, so a dead button is explained.
bool HasPanel(engine::Object* root, const char* what) {
  if (root) return true;
  engine::Log::Info(std::string("HUD: no ") + what + " panel yet");
  return false;
}

}  // namespace

PlayerUIXinXi* PlayerUIXinXi::Instance() {
  return instance;
}

void PlayerUIXinXi::Awake() {
  instance = this;
  // Build has to precede WireButtons, which skips null Refs and would otherwise attach nothing.
  // The Installs come last so that the first update finds finished widgets.
  Build();
  WireButtons();
  INPCHud::Install(this);
  IChuanSongHud::Install(this);
  IPlayerHud::Install(this);
  IMapNameHud::Install(this);
}

void PlayerUIXinXi::Start() {
  ShowContextButtons();
  miniMap = engine::Ref<MiNiMapRanderTexture>(
      GetObject().GetComponentInChildren<MiNiMapRanderTexture>(true));
}

void PlayerUIXinXi::OnDestroy() {
  // Only the registered HUD clears the pointer, so destroying an older one does not unregister a
  // newer one.
  if (instance == this) instance = nullptr;
  INPCHud::Uninstall(this);
  IChuanSongHud::Uninstall(this);
  IPlayerHud::Uninstall(this);
  IMapNameHud::Uninstall(this);
}

void PlayerUIXinXi::LateUpdate(float) {
  engine::ui::RectTransform* mark = MiNiMapPlayer.Get();
  if (!mark) return;
  const MiNiMapRanderTexture* map = miniMap.Get();
  // The offset counts from the picture's middle as a fraction of its size: {0.1, -0.2} gives the
  // anchors {0.6, 0.3}. Without a minimap the mark sits in the centre. The anchors are written
  // only when they differ.
  const engine::Vec2 f = map ? map->MarkOffset() : engine::Vec2{0, 0};
  const engine::Vec2 at{0.5f + f.x, 0.5f + f.y};
  if (mark->anchorMin.x != at.x || mark->anchorMin.y != at.y) mark->SetAnchors(at, at);
}

void PlayerUIXinXi::OnEnable() {
  // SetNaiJiuTiShi reads the worn gear without checking that PlayerManager is initialised, so the
  // check is made here.
  if (!PlayerManager::Instance().IsInitialised()) return;
  SetNaiJiuTiShi();
  TongBuBeiBaoShu();
}

void PlayerUIXinXi::SetUI() {
  GengXinRenWuYuLian(true);
  TongBuBeiBaoShu();
}

// ---- display updates --------------------------------------------------------------------------

void PlayerUIXinXi::TongBuLevel(int32_t l) {
  SetText(LevelText, std::to_string(l));
  // Combat power follows the character's numbers; a level or stat change is when they move.
  const PlayerManager& pm = PlayerManager::Instance();
  if (!pm.IsInitialised()) return;
  const MinMaxClass d = pm.PlayerDamage();
  // With damage 10 to 20, attack rating 100, defence 50, life 200, mana 100 and block 10 this
  // gives 150 + 100 + 100 + 200 + 50 + 100 = 700.
  TongBuZhanDouLi((d.min + d.max) * 5 + pm.PlayerAttackRating() + pm.PlayerDefense() * 2 +
                  pm.PlayerHPMax() + pm.PlayerMPMax() / 2 + pm.PlayerBlock() * 10);
}

void PlayerUIXinXi::TongBuZhanDouLi(int64_t z) {
  SetText(ZhanLiText, std::to_string(z));
}

void PlayerUIXinXi::TongBuHP(int64_t hp, int64_t max) {
  if (XueTiao* bar = HP.Get()) bar->SetXieTiao(hp, max);
  // A maximum of 0 counts as not low, which also avoids the division. Otherwise 25 of 100 shows
  // the warning and 26 of 100 hides it.
  const bool low = max != 0 && static_cast<float>(hp) / static_cast<float>(max) <= 0.25f;
  Show(CanXueTiShiGO, low);
}

void PlayerUIXinXi::TongBuMP(int64_t mp, int64_t max) {
  if (XueTiao* bar = MP.Get()) bar->SetLanTiao(mp, max);
}

void PlayerUIXinXi::TongBuEXP(int64_t exp, int64_t max) {
  if (XueTiao* bar = EXP.Get()) bar->SetLanTiao(exp, max);
}

void PlayerUIXinXi::TongBuYaoDai() {
  ++yaoDaiRefreshCount;
  const PlayerManager& pm = PlayerManager::Instance();
  const ItemPtr& belt = pm.ZhuangBei_YaoDai();
  // Without a belt there are no slots and the buttons are all hidden. A belt of 4 slots holding 2
  // items shows buttons 0 to 3, and buttons 2 and 3 get nullptr.
  const int32_t slots = belt ? belt->GeZiShu() : 0;
  const std::vector<ItemPtr>& items = pm.YaoDaiItemList();
  for (size_t i = 0; i < YaoDaiItems.size(); ++i) {
    YaoDaiItemButton* button = YaoDaiItems[i].Get();
    if (!button) continue;
    const bool shown = belt && static_cast<int32_t>(i) < slots;
    button->GetObject().SetActive(shown);
    if (shown) button->SetYaoDaiItem(i < items.size() ? items[i] : nullptr);
  }
  TongBuBeiBaoShu();
}

void PlayerUIXinXi::TongBuBeiBaoShu() {
  const PlayerManager& pm = PlayerManager::Instance();
  if (!pm.IsInitialised()) return;
  SetText(BeiBaoShuText, std::to_string(pm.GetBeiBaoShengYuGe()) + "/" +
                             std::to_string(PlayerManager::inventoryMax));
}

void PlayerUIXinXi::TongBuMiNiMap(const std::string& mapName) {
  SetText(MapNameText, mapName);
}

void PlayerUIXinXi::SetNaiJiuTiShi() {
  const PlayerManager& pm = PlayerManager::Instance();
  naiJiuUI.SetNaiJiuTiShi({pm.ZhuangBei_Tou(), pm.ZhuangBei_YiFu(), pm.ZhuangBei_YaoDai(),
                           pm.ZhuangBei_ShouTao(), pm.ZhuangBei_XieZi(), pm.ZhuangBei_Shou_L(),
                           pm.ZhuangBei_Shou_R()});
}

void PlayerUIXinXi::ZiDongHeYao(int32_t leiXing) {
  // The count is taken once, before a potion is used, and the loop ends at the first button that
  // reports success, so one call drinks at most one potion.
  const size_t n = PlayerManager::Instance().YaoDaiItemList().size();
  for (size_t i = 0; i < n && i < YaoDaiItems.size(); ++i) {
    YaoDaiItemButton* button = YaoDaiItems[i].Get();
    if (button && button->ZiDongHeYao(leiXing)) break;
  }
  if (IBeiBaoView* bag = IBeiBaoView::Instance(); bag && bag->IsOpen()) bag->ShuaXinJieMian();
}

void PlayerUIXinXi::GengXinRenWuYuLian(bool) {
  if (RenWuTiShiUI* tracker = RenWuYuLanUI.Get()) {
    tracker->GengXinNeiRong();
    tracker->TanChuRenWuTiShi();
  }
}

void PlayerUIXinXi::GengXinRenWuYuLian() {
  if (RenWuTiShiUI* tracker = RenWuYuLanUI.Get()) tracker->GengXinNeiRong();
}

bool PlayerUIXinXi::IsShown(const engine::Ref<engine::ui::Button>& b) {
  const engine::ui::Button* button = b.Get();
  return button && button->GetObject().ActiveSelf();
}

bool PlayerUIXinXi::IsCanXueShown() const {
  const engine::Object* o = CanXueTiShiGO.Get();
  return o && o->ActiveSelf();
}

// ---- context ----------------------------------------------------------------------------------

void PlayerUIXinXi::SetNPC(bool b, NPC* npc) {
  if (b) {
    npcDuiXiang = engine::Ref<NPC>(npc);
  } else {
    npcDuiXiang.Reset();
    // Losing the NPC also closes its panel if that is open. A non-null panel implies a non-null
    // ui, so the call below needs no further test.
    GameUIManager* ui = GameUIManager::Instance();
    engine::Object* panel = ui ? ui->JiaoHuUI() : nullptr;
    if (panel && panel->ActiveSelf()) ui->OpenCloseJiaoHuUI(false, nullptr);
  }
  ShowContextButtons();
}

void PlayerUIXinXi::SetChuanSongMen(bool b, ChuanSongDian* point) {
  chuanSongMen = b ? engine::Ref<ChuanSongDian>(point) : engine::Ref<ChuanSongDian>();
  Show(JinRuButton, b);
}

void PlayerUIXinXi::ShowContextButtons() {
  const NPC* npc = npcDuiXiang.Get();
  // The null tests come first, so with no NPC held the talk, trade and crafting buttons all go
  // off. An NPC without stock gets no trade button.
  const bool trades = npc && !npc->XieDaiItemsList().empty();
  const bool crafts = npc && npc->NPCClass() && npc->NPCClass()->leiXing == NPCLeiXing::ZhuBaoShang;
  Show(JiaoTanButton, npc != nullptr);
  Show(JiaoYiButton, trades);
  Show(JiaGongButton, crafts);
  Show(JinRuButton, chuanSongMen.Get() != nullptr);
}

// ---- buttons ----------------------------------------------------------------------------------

void PlayerUIXinXi::SetGuaJi() {
  Player* player = Player::Instance();
  if (!player) return;
  const bool on = player->SetGuaJi();
  Show(GuaJiTiShiGO, on);
  Show(CaoZuoGO, !on);
  // The manual controls have just been hidden, so the stick is centred; a direction held at that
  // moment could otherwise keep steering.
  if (on) player->SetJoystick(0.0f, 0.0f);
  if (engine::Object* panel = GuaJiUIRT.Get()) {
    // The current x is read back so that the panel slides only vertically, to kGuaJiOn or
    // kGuaJiOff.
    const engine::Vec2 at = panel->LocalPosition();
    GetRuntime().GetTweens().MoveLocal(*panel, {at.x, on ? kGuaJiOn : kGuaJiOff}, 0.1f);
  }
}

void PlayerUIXinXi::OpenBeiBao() {
  GameUIManager* ui = GameUIManager::Instance();
  // The panel is tested before it is opened, and a missing one is logged. The last argument is 0
  // here, 1 for trading and 2 for crafting.
  if (ui && HasPanel(ui->BeiBaoUI(), "bag")) ui->OpenCloseBeiBao(true, 0);
}

void PlayerUIXinXi::OpenSheZhi() {
  GameUIManager* ui = GameUIManager::Instance();
  if (ui && HasPanel(ui->SheZhiUI(), "settings")) ui->OpenCloseSheZhi(true);
}

void PlayerUIXinXi::OpenShuXingUI() {
  GameUIManager* ui = GameUIManager::Instance();
  if (ui && HasPanel(ui->ShuXingXinXiUI(), "attribute")) ui->OpenCloseShuXingUI(true);
}

void PlayerUIXinXi::OpenJiaoHuUI() {
  NPC* npc = npcDuiXiang.Get();
  GameUIManager* ui = GameUIManager::Instance();
  if (npc && ui && HasPanel(ui->JiaoHuUI(), "NPC")) ui->OpenCloseJiaoHuUI(true, npc);
}

void PlayerUIXinXi::OpenJiaoYiUI() {
  const NPC* npc = npcDuiXiang.Get();
  GameUIManager* ui = GameUIManager::Instance();
  // The stock is tested again at the press, because it may have changed since ShowContextButtons
  // last decided on the button.
  if (npc && !npc->XieDaiItemsList().empty() && ui && HasPanel(ui->BeiBaoUI(), "bag")) {
    ui->OpenCloseBeiBao(true, 1);
  }
}

void PlayerUIXinXi::OpenJiaGongUI() {
  const NPC* npc = npcDuiXiang.Get();
  GameUIManager* ui = GameUIManager::Instance();
  if (npc && npc->NPCClass() && npc->NPCClass()->leiXing == NPCLeiXing::ZhuBaoShang && ui &&
      HasPanel(ui->BeiBaoUI(), "bag")) {
    ui->OpenCloseBeiBao(true, 2);
  }
}

void PlayerUIXinXi::JinRuMap() {
  if (ChuanSongDian* point = chuanSongMen.Get()) point->ChuanSong();
}

void PlayerUIXinXi::WireButtons() {
  auto on = [](const engine::Ref<engine::ui::Button>& b, auto f) {
    if (engine::ui::Button* button = b.Get()) button->onClick.AddListener(f);
  };
  on(GuaJiButton, [this] { SetGuaJi(); });
  on(BeiBaoButton, [this] { OpenBeiBao(); });
  on(SheZhiButton, [this] { OpenSheZhi(); });
  on(PlayerButton, [this] { OpenShuXingUI(); });
  on(JiaoTanButton, [this] { OpenJiaoHuUI(); });
  on(JiaoYiButton, [this] { OpenJiaoYiUI(); });
  on(JiaGongButton, [this] { OpenJiaGongUI(); });
  on(JinRuButton, [this] { JinRuMap(); });
}
