#include "app/autoplay/AutoPlayErrands.h"

#include <vector>

#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "quests/QuestClass.h"
#include "quests/QuestDataManager.h"

namespace autoplay {
namespace {

constexpr int32_t kBagRoomLeft = 6;  // fewer free cells than this: go home and sell

int32_t Heals(const tables::Items& row) {
  int32_t hp = 0;
  for (const auto& e : row.Effect()) {
    if (e.id == static_cast<int32_t>(ItemEffectLeiXing::AddHP)) hp += e.c;
  }
  return hp;
}

bool IsSoldEquipment(const ItemClass& item) {
  const int32_t kind = item.ItemLeiXing();
  // weapons and armour; pets, mounts and jewellery are kept
  return kind <= static_cast<int32_t>(ItemLeiXing::SiLingTouLu) && item.Price() > 0 &&
         !item.ItemIsSuo();
}

bool WornOut(const ItemPtr& item) {
  return item && item->NaiJiuMax() > 0 && item->NaiJiu() * 4 < item->NaiJiuMax();
}

// The recipe that brews the most life per potion among those whose materials are in the bag.
const tables::JiaGongData* BestPotionRecipe() {
  const ExcelDataManager& data = ExcelDataManager::Instance();
  const PlayerManager& pm = PlayerManager::Instance();
  const tables::JiaGongData* best = nullptr;
  int32_t bestHeal = 0;
  for (const tables::JiaGongData& recipe : data.GetList<tables::JiaGongData>()) {
    const tables::Items* item = data.Get<tables::Items>(recipe.ItemID());
    if (!item || item->LeiXing() != static_cast<int32_t>(ItemLeiXing::XiaoHaoPin)) continue;
    const int32_t heal = Heals(*item);
    if (heal <= bestHeal) continue;
    bool enough = true;
    for (const auto& need : recipe.Needs()) enough = enough && pm.IsGou(need.i, need.c);
    if (!enough) continue;
    best = &recipe;
    bestHeal = heal;
  }
  return best;
}

}  // namespace

int32_t LifePotions() {
  const PlayerManager& pm = PlayerManager::Instance();
  int32_t n = 0;
  for (const auto* list : {&pm.YaoDaiItemList(), &pm.InventoryList()}) {
    for (const ItemPtr& item : *list) {
      if (item && Heals(item->ItemsEData()) > 0) n += item->ItemConut();
    }
  }
  return n;
}

int32_t BeltPotions() {
  int32_t n = 0;
  for (const ItemPtr& item : PlayerManager::Instance().YaoDaiItemList()) {
    if (item && Heals(item->ItemsEData()) > 0) n += item->ItemConut();
  }
  return n;
}

bool WantsTown() {
  const PlayerManager& pm = PlayerManager::Instance();
  if (pm.GetBeiBaoShengYuGe() < kBagRoomLeft) return true;
  if (LifePotions() == 0 && BestPotionRecipe()) return true;
  for (const ItemPtr* slot : {&pm.ZhuangBei_Shou_L(), &pm.ZhuangBei_YiFu(), &pm.ZhuangBei_Tou()}) {
    if (WornOut(*slot) && pm.PlayerJinBi() >= pm.GetAllXiuLiJiaGe()) return true;
  }
  QuestDataManager& quests = QuestDataManager::Instance();
  for (const QuestPtr& quest : quests.DangQianRenWuDic()) {
    if (quest && quests.IsDaCheng(quest->ID())) return true;
  }
  return false;
}

void SellJunk(Ledger& ledger) {
  PlayerManager& pm = PlayerManager::Instance();
  const std::vector<ItemPtr> bag = pm.InventoryList();  // selling changes the list
  for (const ItemPtr& item : bag) {
    if (!item || !IsSoldEquipment(*item)) continue;
    const int32_t price = item->GetJiaGe_MaiChu();
    pm.RemoveBeiBaoItem(item);
    pm.AddJinBi(price);
    ++ledger.sold;
  }
}

void RepairAll(Ledger& ledger) {
  PlayerManager& pm = PlayerManager::Instance();
  // A death halves what every worn piece has left, yet at half a piece serves as well as new:
  // it is mended (the item page's repair, the weapon first) once it is down to two fifths, so
  // gear that an upgrade replaces meanwhile is never paid for twice.
  for (const ItemPtr* slot : {&pm.ZhuangBei_Shou_L(), &pm.ZhuangBei_YiFu(), &pm.ZhuangBei_Shou_R(),
                              &pm.ZhuangBei_Tou(), &pm.ZhuangBei_XieZi(), &pm.ZhuangBei_ShouTao(),
                              &pm.ZhuangBei_YaoDai()}) {
    const ItemPtr item = *slot;
    if (!item || item->NaiJiuMax() <= 0 || item->NaiJiu() * 5 >= item->NaiJiuMax() * 2) continue;
    const int32_t cost = item->GetXiuLiJiaGe();
    if (cost > 0 && item->HuiFuNaiJiu() == 1) ledger.repairSpent += cost;
  }
  pm.GetAllMagic();
}

void BrewPotions(Ledger& ledger, int32_t target) {
  PlayerManager& pm = PlayerManager::Instance();
  while (LifePotions() < target && !pm.IsMan()) {
    const tables::JiaGongData* recipe = BestPotionRecipe();
    if (!recipe) return;
    for (const auto& need : recipe->Needs()) {
      if (need.i == kJinBiItemID) ledger.potionSpent += need.c;
      pm.RemoveBeiBaoItem(need.i, need.c);
    }
    pm.AddBeiBaoItem(ItemManager::Instance().GetJiaGongItem(recipe->ItemID()));
    ++ledger.potionsBrewed;
  }
}

}  // namespace autoplay
