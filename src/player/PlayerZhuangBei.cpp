// Equipping, unequipping and consuming items, durability wear, the death penalty and repairs.

#include <algorithm>

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "engine/Random.h"
#include "player/PlayerLinks.h"
#include "player/PlayerManager.h"

namespace {

using B = ZhuangBeiBuWei;
using Lei = ItemLeiXing;

// These four values are what UseItem hands back to its caller. kNoRoom doubles as the answer for a
// category that cannot be used, so -1 alone does not prove that the inventory is full.
constexpr int8_t kDone = 0;
constexpr int8_t kNoRoom = -1;
constexpr int8_t kNoUse = -2;
constexpr int8_t kMismatch = -3;

// Maps a slot to a pointer to member, so SetSlot can write any of the twelve record fields through
// one expression.
ItemsDataPtr PlayerDate::*RecordMember(B slot) {
  switch (slot) {
    case B::Tou:
      return &PlayerDate::ZhuengBei_Tou;
    case B::Shen:
      return &PlayerDate::ZhuangBei_YiFu;
    case B::WuQi_L:
      return &PlayerDate::ZhuangBei_Shou_L;
    case B::WuQi_R:
      return &PlayerDate::ZhuangBei_Shou_R;
    case B::ShouTao:
      return &PlayerDate::ZhuangBei_ShouTao;
    case B::YaoDai:
      return &PlayerDate::ZhuangBei_YaoDai;
    case B::XieZi:
      return &PlayerDate::ZhuangBei_XieZi;
    case B::ShiPin:
      return &PlayerDate::ZhuangBei_ShiPin;
    case B::JieZhi_L:
      return &PlayerDate::ZhuangBei_JieZhi_L;
    case B::JieZhi_R:
      return &PlayerDate::ZhuangBei_JieZhi_R;
    case B::ChongWu:
      return &PlayerDate::ZhuangBei_ChongWu;
    case B::ZuoQi:
      break;
  }
  // ZuoQi breaks out of the switch to reach this line, which also gives every path a return value.
  return &PlayerDate::ZhuangBei_ZuoQi;
}

bool Is(const ItemPtr& item, Lei leiXing) {
  return item && item->ItemLeiXing() == static_cast<int32_t>(leiXing);
}

// The armour pieces and both hands: what wears, halves on death and is repaired together.
constexpr B kRepairOrder[] = {B::Tou,   B::Shen,   B::YaoDai, B::ShouTao,
                              B::XieZi, B::WuQi_L, B::WuQi_R};

}  // namespace

// ---- slots --------------------------------------------------------------------------------------

void PlayerManager::SetSlot(ZhuangBeiBuWei slot, ItemPtr item) {
  // The record must be written before the next line moves `item` away; afterwards the pointer
  // would be empty and the record would lose the equipment. An empty slot is stored as null.
  playerDate->*RecordMember(slot) = item ? item->ItemsData() : nullptr;
  SlotRef(slot) = std::move(item);
}

// Compares pointers, not item ids, so a second item of the same kind does not match. `found` is
// written only on success.
bool PlayerManager::FindSlot(const ItemPtr& item, std::initializer_list<ZhuangBeiBuWei> order,
                             ZhuangBeiBuWei& found) const {
  // An empty slot holds null too, so without this test a null `item` would match the first empty
  // slot.
  if (!item) return false;
  for (B slot : order) {
    if (Slot(slot) == item) {
      found = slot;
      return true;
    }
  }
  return false;
}

int8_t PlayerManager::Unequip(ZhuangBeiBuWei slot) {
  // Room is tested before anything moves, so a refusal leaves slot and inventory as they were.
  if (GetBeiBaoShengYuGe() < 1) return kNoRoom;
  // Slot returns a reference into the array, which SetSlot is about to clear; the copy keeps the
  // item for the append.
  ItemPtr item = Slot(slot);
  SetSlot(slot, nullptr);
  AppendToInventory(item);
  return kDone;
}

// Expects `item` to come from the inventory. It is taken out before the old item is appended, so a
// swap with 80 entries goes to 79 and back to 80 and needs no room check.
void PlayerManager::Equip(ZhuangBeiBuWei slot, const ItemPtr& item) {
  ItemPtr old = Slot(slot);
  SetSlot(slot, item);
  TakeFromInventory(item);
  if (old) AppendToInventory(old);
}

// One item leaves the inventory and one returns, so no room check is needed. The main hand stays
// empty afterwards.
void PlayerManager::ReplaceTwoHandedByOffHand(const ItemPtr& item) {
  ItemPtr twoHanded = Slot(B::WuQi_L);
  SetSlot(B::WuQi_L, nullptr);
  SetSlot(B::WuQi_R, item);
  TakeFromInventory(item);
  AppendToInventory(twoHanded);
}

// ---- UseItem ------------------------------------------------------------------------------------

int8_t PlayerManager::UseItem(ItemPtr item, int32_t id) {
  // `item` must not be null, as its category is read at once. UseItem's own copy keeps it valid
  // while the lists it came from change.
  const int8_t result = UseByCategory(item, id);
  // Runs for refused uses as well, so the synchronising and saving happen whatever the result.
  AfterUse(Is(item, Lei::XiaoHaoPin));
  return result;
}

void PlayerManager::AfterUse(bool consumable) {
  // A consumable changes nothing that is worn, so the magic totals still hold and are not summed
  // again.
  if (!consumable) GetAllMagic();
  TongBuYaoDaiBeiBaoData();
  playerlinks::PlayerTongBuHPMP();
  playerlinks::SetNaiJiuTiShi();
}

int8_t PlayerManager::UseByCategory(const ItemPtr& item, int32_t id) {
  const int32_t leiXing = item->ItemLeiXing();
  if (IsWuQiLeiXing(leiXing)) return UseWeapon(item, id);
  switch (static_cast<Lei>(leiXing)) {
    case Lei::TouKui:
    case Lei::TouShi:
    case Lei::ZhanShiTouKui:
    case Lei::DeLuYiTouKui:
      return UseOrdinary(item, B::Tou);
    case Lei::YiFu:
      return UseOrdinary(item, B::Shen);
    case Lei::ShouTao:
      return UseOrdinary(item, B::ShouTao);
    case Lei::XieZi:
      return UseOrdinary(item, B::XieZi);
    case Lei::ChongWu:
      return UseOrdinary(item, B::ChongWu);
    case Lei::ZuoQi:
      return UseOrdinary(item, B::ZuoQi);
    case Lei::ShiPin:
      return UseOrdinary(item, B::ShiPin);
    case Lei::DunPai:
    case Lei::ShengQiDunPai:
    case Lei::SiLingTouLu:
      return UseOffHand(item);
    case Lei::JieZhi:
      return UseRing(item, id);
    case Lei::YaoDai:
      return UseBelt(item);
    case Lei::XiaoHaoPin:
      return UseConsumable(item);
    default:
      return kNoRoom;
  }
}

int8_t PlayerManager::UseOrdinary(const ItemPtr& item, ZhuangBeiBuWei slot) {
  // Using a worn item takes it off. This comes before the IsNoUse test, so an item that can no
  // longer be used can still be removed.
  if (Slot(slot) == item) return Unequip(slot);
  if (item->IsNoUse()) return kNoUse;
  Equip(slot, item);
  return kDone;
}

int8_t PlayerManager::UseOffHand(const ItemPtr& item) {
  if (Slot(B::WuQi_R) == item) return Unequip(B::WuQi_R);
  if (item->IsNoUse()) return kNoUse;
  const ItemPtr& main = Slot(B::WuQi_L);
  // Only an empty off hand beside a two-handed weapon needs the special move; otherwise the
  // off-hand item is simply swapped and the main hand stays.
  if (main && !Slot(B::WuQi_R) && main->IsShuangShou()) {
    ReplaceTwoHandedByOffHand(item);
  } else {
    Equip(B::WuQi_R, item);
  }
  return kDone;
}

// A weapon already worn in either hand is taken off, whatever `id` says. Otherwise `id` picks the
// hand, and weapons held together are compared by AttackRange.
int8_t PlayerManager::UseWeapon(const ItemPtr& item, int32_t id) {
  if (Slot(B::WuQi_L) == item) return Unequip(B::WuQi_L);
  if (Slot(B::WuQi_R) == item) return Unequip(B::WuQi_R);
  if (item->IsNoUse()) return kNoUse;
  const ItemPtr& main = Slot(B::WuQi_L);
  const ItemPtr& off = Slot(B::WuQi_R);
  if (id != 0) {
    if (!off) {
      if (main && main->IsShuangShou()) {
        ReplaceTwoHandedByOffHand(item);
      } else {
        SetSlot(B::WuQi_R, item);
        TakeFromInventory(item);
      }
      return kDone;
    }
    if (main && main->AttackRange() != item->AttackRange()) return kMismatch;
    Equip(B::WuQi_R, item);
    return kDone;
  }
  // A two-handed weapon empties the off hand, so the range comparison below does not concern it.
  if (item->IsShuangShou()) return UseTwoHanded(item);
  // A shield never blocks the choice of a main-hand weapon.
  if (off && off->AttackRange() != AttackRangeEnum::Dun &&
      off->AttackRange() != item->AttackRange()) {
    return kMismatch;
  }
  Equip(B::WuQi_L, item);
  return kDone;
}

int8_t PlayerManager::UseTwoHanded(const ItemPtr& item) {
  ItemPtr main = Slot(B::WuQi_L);
  ItemPtr off = Slot(B::WuQi_R);
  // With both hands filled, two items come back while one leaves. The test asks for two free
  // entries, though the list grows by only one. With at most one hand filled the list does not
  // grow.
  if (main && off && GetBeiBaoShengYuGe() < 2) return kNoRoom;
  SetSlot(B::WuQi_L, item);
  SetSlot(B::WuQi_R, nullptr);
  TakeFromInventory(item);
  if (main) AppendToInventory(main);
  if (off) AppendToInventory(off);
  return kDone;
}

int8_t PlayerManager::UseRing(const ItemPtr& item, int32_t id) {
  if (Slot(B::JieZhi_L) == item) return Unequip(B::JieZhi_L);
  if (Slot(B::JieZhi_R) == item) return Unequip(B::JieZhi_R);
  if (item->IsNoUse()) return kNoUse;
  Equip(id == 0 ? B::JieZhi_L : B::JieZhi_R, item);
  return kDone;
}

// The belt's entries depend on the belt being worn: taking it off moves them all out, and a
// smaller belt pushes out those beyond its GeZiShu.
int8_t PlayerManager::UseBelt(const ItemPtr& item) {
  const ItemPtr worn = Slot(B::YaoDai);
  if (worn == item) {
    // The belt and everything in it move to the inventory, each needing an entry.
    if (GetBeiBaoShengYuGe() < 1 + static_cast<int32_t>(yaoDaiItemList.size())) return kNoRoom;
    SetSlot(B::YaoDai, nullptr);
    AppendToInventory(item);
    // Entries are appended singly without stacking, which matches the count above: a belt with 5
    // entries needs 6 free places.
    for (const ItemPtr& entry : yaoDaiItemList) AppendToInventory(entry);
    yaoDaiItemList.clear();
    return kDone;
  }
  if (item->IsNoUse()) return kNoUse;
  if (worn) {
    // Example: 8 entries and a new belt with GeZiShu 4 give 4 to move; 76 inventory entries still
    // pass, 77 are refused. Zero or less means everything fits.
    const int32_t moving = static_cast<int32_t>(yaoDaiItemList.size()) - item->GeZiShu();
    if (moving > 0) {
      if (static_cast<int32_t>(inventoryList.size()) + moving > inventoryMax) return kNoRoom;
      for (int32_t i = 0; i < moving; ++i) {
        // The last entries go first. Each is popped before it is added, so it is never in both
        // lists.
        ItemPtr last = yaoDaiItemList.back();
        yaoDaiItemList.pop_back();
        AddBeiBaoItem(last);
      }
    }
  }
  Equip(B::YaoDai, item);
  return kDone;
}

int8_t PlayerManager::UseConsumable(const ItemPtr& item) {
  if (item->IsNoUse()) return kNoUse;
  MusicManager::Se(soundpaths::kHeYao);
  for (const ItemEffect& effect : item->ItemXiaoGuo()) {
    if (effect.LeiXing() == static_cast<int32_t>(ItemEffectLeiXing::AddHP)) {
      AddHP(effect.EffectConust());
    } else if (effect.LeiXing() == static_cast<int32_t>(ItemEffectLeiXing::AddMP)) {
      AddMP(effect.EffectConust());
    }
  }
  // A belt entry loses a unit itself. From the inventory the unit is taken by item id in stack
  // order, so it may come from another stack than the one used.
  if (std::find(yaoDaiItemList.begin(), yaoDaiItemList.end(), item) != yaoDaiItemList.end()) {
    RemoveYaoDaiItem(item, 1);
  } else {
    RemoveBeiBaoItem(item->ItemID(), 1);
  }
  return kDone;
}

// ---- removal and comparison ---------------------------------------------------------------------

void PlayerManager::RemoveZhuangBei(ItemPtr item) {
  B slot{};
  if (!FindSlot(item,
                {B::Tou, B::Shen, B::WuQi_L, B::WuQi_R, B::YaoDai, B::ShouTao, B::XieZi, B::ShiPin,
                 B::JieZhi_L, B::JieZhi_R, B::ChongWu, B::ZuoQi},
                slot)) {
    // An item that is not worn, or null, changes nothing.
    return;
  }
  SetSlot(slot, nullptr);
  GetAllMagic();
}

ItemPtr PlayerManager::GetDangQianZhuangBei(const ItemPtr& it, int32_t id) const {
  const int32_t leiXing = it->ItemLeiXing();
  if (IsWuQiLeiXing(leiXing)) {
    if (Slot(B::WuQi_L) == it) return it;
    // No identity test is needed for the off hand: if `it` is worn there, this returns `it`
    // anyway.
    if (id != 0) return Slot(B::WuQi_R);
    if (Slot(B::WuQi_R) == it) return it;
    return Slot(B::WuQi_L);
  }
  switch (static_cast<Lei>(leiXing)) {
    case Lei::JieZhi:
      if (Slot(B::JieZhi_L) == it || Slot(B::JieZhi_R) == it) return it;
      return Slot(id != 0 ? B::JieZhi_R : B::JieZhi_L);
    case Lei::TouKui:
    case Lei::TouShi:
    case Lei::ZhanShiTouKui:
    case Lei::DeLuYiTouKui:
      return Slot(B::Tou);
    case Lei::YiFu:
      return Slot(B::Shen);
    case Lei::DunPai:
    case Lei::ShengQiDunPai:
    case Lei::SiLingTouLu:
      return Slot(B::WuQi_R);
    case Lei::ShouTao:
      return Slot(B::ShouTao);
    case Lei::XieZi:
      return Slot(B::XieZi);
    case Lei::YaoDai:
      return Slot(B::YaoDai);
    case Lei::ChongWu:
      return Slot(B::ChongWu);
    case Lei::ZuoQi:
      return Slot(B::ZuoQi);
    case Lei::ShiPin:
      return Slot(B::ShiPin);
    default:
      return nullptr;
  }
}

// ---- durability ---------------------------------------------------------------------------------

void PlayerManager::XiaoHaoNaiJiu() {
  // A failed roll returns before any weight grows, so weights count successful rolls only.
  if (engine::Random::Shared().Range(0, 101) > 10) return;  // wear on 11 rolls of 101
  struct Weighted {
    ItemQuanZhong* weight;
    B slot;
    int32_t add;
  };
  // The weights belong to the slots: an item put in continues from what the slot gathered.
  const Weighted order[] = {{&quanZhong_Tou, B::Tou, 3},       {&quanZhong_YiFu, B::Shen, 2},
                            {&quanZhong_YaoDai, B::YaoDai, 4}, {&quanZhong_ShouTao, B::ShouTao, 3},
                            {&quanZhong_XieZi, B::XieZi, 4},   {&quanZhong_Dun, B::WuQi_R, 4}};
  std::vector<ItemQuanZhong*> zhuangBeiList;
  for (const Weighted& w : order) {
    const ItemPtr& item = Slot(w.slot);
    // Empty slots and items without durability gather no weight and cannot be picked; the slot
    // keeps what it had.
    if (!item || item->NaiJiu() <= 0) continue;
    if (w.slot == B::WuQi_R && !Is(item, Lei::DunPai)) continue;
    w.weight->QuanZhong += w.add;
    w.weight->Item = item;
    zhuangBeiList.push_back(w.weight);
  }
  ItemQuanZhong* picked = nullptr;
  for (ItemQuanZhong* entry : zhuangBeiList) {
    // The strict comparison lets the earlier slot win a tie. With all six worn and weights at 0,
    // the first wear gives 3, 2, 4, 3, 4, 4 and picks YaoDai, which drops to 0. The second gives
    // 6, 4, 4, 6, 8, 8 and picks XieZi; the third picks Dun with 12.
    if (!picked || entry->QuanZhong > picked->QuanZhong) picked = entry;
  }
  if (picked) {
    picked->Item->RemoveNaiJiu();
    // Only the picked slot starts over; the others keep their weight, so each slot's turn comes in
    // time.
    picked->QuanZhong = 0;
    playerlinks::ShuaXinBeiBao();
  }
  GetAllMagic();
}

void PlayerManager::ZhuangBeiNaiJiuHalf() {
  for (B slot : kRepairOrder) {
    if (const ItemPtr& item = Slot(slot)) item->NaiJiuHalf();
  }
  // A broken item adds no magic, so the totals are summed again after durability changes.
  GetAllMagic();
}

int32_t PlayerManager::GetAllXiuLiJiaGe() const {
  int32_t total = 0;
  for (B slot : kRepairOrder) {
    if (const ItemPtr& item = Slot(slot)) total += item->GetXiuLiJiaGe();
  }
  return total;
}

bool PlayerManager::XiuLiAllZhuangBei() {
  // The whole price is compared before any item is touched, so there is no partial repair. Gold
  // equal to the price is enough.
  if (PlayerJinBi() < GetAllXiuLiJiaGe()) return false;
  for (B slot : kRepairOrder) {
    if (const ItemPtr& item = Slot(slot)) item->HuiFuNaiJiu();
  }
  GetAllMagic();
  return true;
}
