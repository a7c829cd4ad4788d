// The inventory, the belt and the pet food slot. The lists are the truth; every change writes
// them back into the character record and saves.

#include <algorithm>

#include "items/ItemEnums.h"
#include "player/PlayerLinks.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"

namespace {

// The two types whose counts PutIntoInventory merges into existing stacks; an item of another type
// needs a free slot of its own.
bool IsStackable(const ItemClass& item) {
  const int32_t leiXing = item.ItemLeiXing();
  return leiXing == static_cast<int32_t>(ItemLeiXing::CaiLiao) ||
         leiXing == static_cast<int32_t>(ItemLeiXing::XiaoHaoPin);
}

bool IsXiaoHaoPin(const ItemClass& item) {
  return item.ItemLeiXing() == static_cast<int32_t>(ItemLeiXing::XiaoHaoPin);
}

// Writes the count into the item's save record with no range check. An item that reaches 0 stays
// in its list until the caller erases it.
void SetCount(ItemClass& item, int32_t count) {
  item.ItemsData()->ShuLiang = count;
}

// Compares shared pointers, so it removes this very object and not another item with the same ID.
// An item that is not in the list changes nothing.
void Erase(std::vector<ItemPtr>& list, const ItemPtr& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// ---- synchronisation --------------------------------------------------------------------------

void PlayerManager::TongBuYaoDaiBeiBaoData() {
  // An empty belt is stored as no list at all, and Init reads the belt list only when there is
  // one.
  if (yaoDaiItemList.empty()) {
    playerDate->YaoDaiItemDatas.reset();
  } else {
    std::vector<ItemsDataPtr> belt;
    belt.reserve(yaoDaiItemList.size());
    for (const ItemPtr& item : yaoDaiItemList) belt.push_back(item->ItemsData());
    playerDate->YaoDaiItemDatas = std::move(belt);
  }
  playerlinks::TongBuYaoDai();
  // Rebuilt from nothing on each call, so an item erased from inventoryList leaves the record
  // here.
  playerDate->BeiBaoDatas.clear();
  playerDate->BeiBaoDatas.reserve(inventoryList.size());
  for (const ItemPtr& item : inventoryList) playerDate->BeiBaoDatas.push_back(item->ItemsData());
  DataManager::Instance().SaveGameDate();
}

// ---- inventory --------------------------------------------------------------------------------

void PlayerManager::TakeFromInventory(const ItemPtr& item) {
  Erase(inventoryList, item);
}

// Neither checks for room nor saves; PutIntoInventory does both around this call.
void PlayerManager::AppendToInventory(const ItemPtr& item) {
  inventoryList.push_back(item);
  item->SetGuiShu(static_cast<int32_t>(ItemGuiShu::Player));
}

int32_t PlayerManager::GetBeiBaoShengYuGe() const {
  return inventoryMax - static_cast<int32_t>(inventoryList.size());
}

bool PlayerManager::IsMan() const {
  return static_cast<int32_t>(inventoryList.size()) >= inventoryMax;
}

// Gold and experience take no slot: their count goes to the balance or the experience, and the
// result is true even when the inventory is full.
bool PlayerManager::AddBeiBaoItem(ItemPtr item) {
  bool added = true;
  if (item->ItemID() == kJinBiItemID) {
    AddJinBi(item->ItemConut());
  } else if (item->ItemID() == kJingYanItemID) {
    AddEXP(item->ItemConut());
  } else {
    added = PutIntoInventory(item);
  }
  playerlinks::ShuaXinBeiBao();
  return added;
}

bool PlayerManager::PutIntoInventory(const ItemPtr& item) {
  if (IsStackable(*item)) {
    for (const ItemPtr& entry : inventoryList) {
      if (entry->ItemID() != item->ItemID() || entry->ItemConut() >= entry->ItemConutMax()) {
        continue;
      }
      // Relies on AddConust returning what did not fit. With 15 of 20 in the stack and 8 coming
      // in, 3 stay on the item and the loop looks for the next stack.
      SetCount(*item, entry->AddConust(item->ItemConut()));
      if (item->ItemConut() == 0) {
        TongBuYaoDaiBeiBaoData();
        return true;
      }
    }
  }
  // Reached with whatever the stacks could not take. On false, the part already merged stays in
  // the inventory and the item holds only the rest; the save below runs in both cases because
  // stack counts may have changed.
  const bool room = !IsMan();
  if (room) AppendToInventory(item);
  TongBuYaoDaiBeiBaoData();
  return room;
}

// Takes from the stacks in list order. With stacks of 3 and 5 and a count of 4, the first is
// emptied and the second keeps 4. Too small a stock is used up without an error, so ask IsGou
// first when the full amount matters.
void PlayerManager::RemoveBeiBaoItem(int32_t itemID, int32_t count) {
  if (itemID == kJinBiItemID) {
    RemoveJinBi(count);
    return;
  }
  int32_t rest = count;
  // Emptied stacks are collected and erased after the loop, since erasing inside it would
  // invalidate the iterators of the range-for.
  std::vector<ItemPtr> emptied;
  for (const ItemPtr& entry : inventoryList) {
    if (entry->ItemID() != itemID) continue;
    if (entry->ItemConut() >= rest) {
      SetCount(*entry, entry->ItemConut() - rest);
      if (entry->ItemConut() == 0) emptied.push_back(entry);
      break;
    }
    rest -= entry->ItemConut();
    emptied.push_back(entry);
  }
  for (const ItemPtr& entry : emptied) Erase(inventoryList, entry);
  TongBuYaoDaiBeiBaoData();
  playerlinks::SetNaiJiuTiShi();
}

// The parameter is taken by value, so the item stays alive for SetGuiShu after the list has
// dropped its pointer.
void PlayerManager::RemoveBeiBaoItem(ItemPtr item) {
  TakeFromInventory(item);
  item->SetGuiShu(static_cast<int32_t>(ItemGuiShu::World));
  TongBuYaoDaiBeiBaoData();
  playerlinks::SetNaiJiuTiShi();
}

// Counts down across all stacks of the ID: 3 and 5 satisfy a demand of 7. A demand of 0 is met
// without any stack.
bool PlayerManager::IsGou(int32_t id, int32_t shu) const {
  if (id == kJinBiItemID) return PlayerJinBi() >= shu;
  int32_t rest = shu;
  for (const ItemPtr& entry : inventoryList) {
    if (entry->ItemID() != id) continue;
    if (entry->ItemConut() >= rest) return true;
    rest -= entry->ItemConut();
  }
  return rest <= 0;
}

void PlayerManager::RemoveAllItem() {
  inventoryList.clear();
  playerDate->BeiBaoDatas.clear();
  DataManager::Instance().SaveGameDate();
}

// ---- belt -------------------------------------------------------------------------------------

int32_t PlayerManager::BeltCapacity() const {
  const ItemPtr& belt = ZhuangBei_YaoDai();
  return belt ? belt->GeZiShu() : 0;
}

// Moves an item out of the belt if it is there, otherwise into it. Returns 0 when done, 1 when the
// inventory has no room and the item stays in the belt, -1 when the belt has no free slot, -2 when
// the type is not XiaoHaoPin and -3 when no belt is worn.
int8_t PlayerManager::FangRuItem(ItemPtr item) {
  int8_t result = 0;
  auto inBelt = std::find(yaoDaiItemList.begin(), yaoDaiItemList.end(), item);
  if (inBelt != yaoDaiItemList.end()) {
    const auto place = inBelt - yaoDaiItemList.begin();
    // Erased first because AddBeiBaoItem writes both lists to the record and saves, and the item
    // must not be in both. The index was taken beforehand because erase invalidates inBelt; it
    // puts the item back in its old place on failure.
    yaoDaiItemList.erase(inBelt);
    if (!AddBeiBaoItem(item)) {
      yaoDaiItemList.insert(yaoDaiItemList.begin() + place, item);
      result = 1;
    }
  } else if (!IsXiaoHaoPin(*item)) {
    result = -2;
  } else if (!ZhuangBei_YaoDai()) {
    result = -3;
  } else if (yaoDaiItemList.empty()) {
    yaoDaiItemList.push_back(item);
    TakeFromInventory(item);
  } else {
    result = FillBelt(item);
  }
  TongBuYaoDaiBeiBaoData();
  return result;
}

int8_t PlayerManager::FillBelt(const ItemPtr& item) {
  for (size_t i = 0; i < yaoDaiItemList.size(); ++i) {
    const ItemPtr entry = yaoDaiItemList[i];
    if (entry->ItemID() != item->ItemID() || entry->ItemConut() >= entry->ItemConutMax()) continue;
    const int32_t room = entry->ItemConutMax() - entry->ItemConut();
    if (room >= item->ItemConut()) {
      entry->AddConust(item->ItemConut());
      SetCount(*item, 0);
      TakeFromInventory(item);
      return 0;
    }
    // Top the belt stack up from the first inventory stack of that kind.
    entry->AddConust(room);
    // Goes by ID, so the amount may come from another stack than `item`. If `item` is the only
    // stack, with 5 against a belt stack of 18 of 20, the belt gets 2 and 3 remain for the next
    // round.
    RemoveBeiBaoItem(item->ItemID(), room);
  }
  if (item->ItemConut() <= 0) return 0;
  // The result can be -1 after belt stacks were topped up; those transfers stand and only the rest
  // stays in the inventory.
  if (static_cast<int32_t>(yaoDaiItemList.size()) >= BeltCapacity()) return -1;
  yaoDaiItemList.push_back(item);
  TakeFromInventory(item);
  return 0;
}

// All or nothing: a stack smaller than `c` is left untouched. The record's belt list follows at
// the next TongBuYaoDaiBeiBaoData, which this method does not call.
void PlayerManager::RemoveYaoDaiItem(ItemPtr item, int32_t c) {
  auto it = std::find(yaoDaiItemList.begin(), yaoDaiItemList.end(), item);
  if (it == yaoDaiItemList.end() || item->ItemConut() < c) return;
  SetCount(*item, item->ItemConut() - c);
  if (item->ItemConut() <= 0) yaoDaiItemList.erase(it);
}

void PlayerManager::DiuQiYaoDaiItem(ItemPtr item) {
  Erase(yaoDaiItemList, item);
  TongBuYaoDaiBeiBaoData();
}

// ---- pet food ---------------------------------------------------------------------------------

bool PlayerManager::FangRuShiWu(ItemPtr item) {
  // An empty slot takes the object itself, which is why UseShiWu and DiuQiShiWu can recognise it
  // by pointer. A filled slot only absorbs its count, and true then means that nothing was left
  // over.
  if (!chongWuShiDai) {
    chongWuShiDai = item;
    return true;
  }
  if (chongWuShiDai->ItemLeiXing() != item->ItemLeiXing()) return false;
  SetCount(*item, chongWuShiDai->AddConust(item->ItemConut()));
  return item->ItemConut() == 0;
}

void PlayerManager::UseShiWu(ItemPtr item) {
  if (item && item == chongWuShiDai && item->ItemConut() > 0)
    SetCount(*item, item->ItemConut() - 1);
}

void PlayerManager::DiuQiShiWu(ItemPtr item) {
  if (item == chongWuShiDai) chongWuShiDai.reset();
}
