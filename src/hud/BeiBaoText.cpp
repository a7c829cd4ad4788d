/*
 * Helpers shared by the inventory views: some turn a text key into a label, toast or error line,
 * the others ask the HUD and the player which NPC is at hand and where an item sits. A missing
 * HUD, a missing TiShiManager or a null item gives no action, PingMin or false.
 */
#include "hud/BeiBaoText.h"

#include <algorithm>

#include "creatures/NPC.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "ui/LanguageUIText.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/TiShiManager.h"

std::string BeiBaoText(const std::string& key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

void BeiBaoLabel(engine::ui::Text& text, const std::string& key) {
  LanguageUIText::Bind(text, key);
}

void BeiBaoCuoWu(const std::string& key) {
  if (TiShiManager* t = TiShiManager::Instance()) t->SetCuoWuTiShi(BeiBaoText(key));
}

engine::ui::Text& ButtonLabel(engine::ui::Button& button) {
  return *button.GetObject().FindChild("Text")->GetComponent<engine::ui::Text>();
}

void BeiBaoTiShi(const std::string& key) {
  if (TiShiManager* t = TiShiManager::Instance()) t->SetTiShi(BeiBaoText(key));
}

NPC* BeiBaoNPC() {
  PlayerUIXinXi* hud = PlayerUIXinXi::Instance();
  return hud ? hud->NPCDuiXing() : nullptr;
}

NPCLeiXing BeiBaoNPCLeiXing() {
  NPC* npc = BeiBaoNPC();
  if (!npc || !npc->NPCClass()) return NPCLeiXing::PingMin;
  return npc->NPCClass()->leiXing;
}

// True implies that BeiBaoNPC() is not null, because the PingMin fallback matches neither kind.
// SetBeiBao and SetTabs read npc->id relying on this.
bool BeiBaoFuWuNPC() {
  const NPCLeiXing kind = BeiBaoNPCLeiXing();
  return kind == NPCLeiXing::TieJiang || kind == NPCLeiXing::ZhuBaoShang;
}

// Compares pointers, not item ids, so a second item of the same id in the bag does not count as
// worn. Null is refused first because it would equal a slot that holds null.
bool IsZhuangBei(const ItemPtr& item) {
  if (!item) return false;
  const PlayerManager& pm = PlayerManager::Instance();
  for (int s = 0; s < 12; ++s) {
    if (pm.Slot(static_cast<ZhuangBeiBuWei>(s)) == item) return true;
  }
  return false;
}

bool IsYaoDai(const ItemPtr& item) {
  const std::vector<ItemPtr>& belt = PlayerManager::Instance().YaoDaiItemList();
  return item && std::find(belt.begin(), belt.end(), item) != belt.end();
}
