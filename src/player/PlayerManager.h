#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "items/MagicClass.h"
#include "save/PlayerDate.h"

namespace tables {
class PlayerData;
}

/// The wear weight one equipment slot has gathered, and the item it currently weighs.
struct ItemQuanZhong {
  int32_t QuanZhong = 0;
  ItemPtr Item;
};

/// The single owner of the character's state: the character record, the class row, the twelve
/// equipment slots, the inventory, the belt and the summed magic properties of what is worn.
/// Every derived number is computed afresh from those on each read. Start-up builds it from the
/// loaded character record (Init); every change of inventory, belt, equipment, gold or points
/// writes the record and saves at once. Operations that move items take them by value: a caller
/// may well pass an entry of the very list that changes.
class PlayerManager {
 public:
  static constexpr int32_t PlayerLevelMax = 30;
  static constexpr int32_t inventoryMax = 80;

  /// Attribute codes of AddShuXingDian.
  static constexpr int32_t kStrCode = 101;
  static constexpr int32_t kDexCode = 212;
  static constexpr int32_t kVitCode = 232;
  static constexpr int32_t kEneCode = 323;

  /// Store keys of the potion thresholds (shared by every character of the device).
  static constexpr const char* kHeHongKey = "PlayerSheZhi_HeHong";
  static constexpr const char* kHeLanKey = "PlayerSheZhi_HeLan";
  static constexpr const char* kChiShiKey = "PlayerSheZhi_ChiShi";

  static PlayerManager& Instance();
  static void ResetInstance();
  PlayerManager();
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // ---- start-up, record values -------------------------------------------------------------

  /// Builds the character state from the loaded character record (DataManager). Throws
  /// ContentError when the record names a class or an item the tables do not have.
  void Init();
  bool IsInitialised() const { return initialised; }

  PlayerDate& GetPlayerDate() const { return *playerDate; }
  const tables::PlayerData& PlayerExcelData() const { return *playerExcelData; }
  int32_t PlayerLevel() const;
  int32_t PlayerZhiYe() const;
  const std::string& PlayerName() const;
  int32_t PlayerZuoBiao() const;
  int32_t PlayerJinBi() const;
  int64_t PlayerEXP() const;
  int64_t PlayerHP() const;
  int64_t PlayerMP() const;

  // ---- magic totals and derived values -----------------------------------------------------

  const MagicDic& PlayerMagicDic() const { return playerMagicDic; }
  /// The summed record of a kind, or null.
  MagicClass* GetMagic(AffixesLeiXing kind) const { return playerMagicDic.Get(kind); }
  /// Sums the magic of every worn item again and lets the character in the world re-read
  /// its numbers.
  void GetAllMagic();
  /// Adds one worn item's magic to the totals (nothing for an empty slot or a broken item).
  void AddMagic(const ItemPtr& item);

  int32_t PlayerStr() const;
  int32_t PlayerDex() const;
  int32_t PlayerVit() const;
  int32_t PlayerEne() const;
  int64_t PlayerHPMax() const;
  int64_t PlayerMPMax() const;
  int32_t PlayerDefense() const;
  int32_t PlayerBlock() const;
  float JiangChiTimeMax_Hit() const;
  float JiangChiTimeMax_Block() const;
  AttackRangeEnum PlayerAttackRange() const;
  float ShiYeFanWei() const;
  float DamageFanWei() const;
  float DamageSpeed() const;
  /// The seconds between two attacks with a weapon of that speed and that much increased
  /// attack speed (percent); the item page shows the same figure.
  static float AttackInterval(float weaponSpeed, int32_t speedPercent);
  MinMaxClass PlayerDamage() const;
  int32_t PlayerAttackRating() const;
  int32_t PlayerRes_Danage() const { return 0; }
  int32_t PlayerRes_Magic() const { return 0; }
  int32_t PlayerRes_Fire() const;
  int32_t PlayerRes_Cold() const;
  int32_t PlayerRes_Lighting() const;
  int32_t PlayerRes_Poinson() const;
  /// Experience needed to leave the current level (0 past the last row).
  int64_t PlayerEXPMax() const;

  // ---- current HP and MP (not saved by themselves) -----------------------------------------

  void AddHP(int64_t h);
  void RemoveHP(int64_t h);
  void AddMP(int64_t m);
  /// False, and nothing changes, when the character has less than `m`.
  bool RemoveMP(int64_t m);
  /// Full HP and MP.
  void FuHuo();

  // ---- equipment -----------------------------------------------------------------------------

  const ItemPtr& ZhuangBei_Tou() const { return Slot(ZhuangBeiBuWei::Tou); }
  const ItemPtr& ZhuangBei_ShiPin() const { return Slot(ZhuangBeiBuWei::ShiPin); }
  const ItemPtr& ZhuangBei_YiFu() const { return Slot(ZhuangBeiBuWei::Shen); }
  const ItemPtr& ZhuangBei_ShouTao() const { return Slot(ZhuangBeiBuWei::ShouTao); }
  const ItemPtr& ZhuangBei_JieZhi_L() const { return Slot(ZhuangBeiBuWei::JieZhi_L); }
  const ItemPtr& ZhuangBei_JieZhi_R() const { return Slot(ZhuangBeiBuWei::JieZhi_R); }
  const ItemPtr& ZhuangBei_XieZi() const { return Slot(ZhuangBeiBuWei::XieZi); }
  const ItemPtr& ZhuangBei_YaoDai() const { return Slot(ZhuangBeiBuWei::YaoDai); }
  const ItemPtr& ZhuangBei_Shou_L() const { return Slot(ZhuangBeiBuWei::WuQi_L); }  ///< main hand
  const ItemPtr& ZhuangBei_Shou_R() const { return Slot(ZhuangBeiBuWei::WuQi_R); }  ///< off hand
  const ItemPtr& ZhuangBei_ZuoQi() const { return Slot(ZhuangBeiBuWei::ZuoQi); }
  const ItemPtr& ZhuangBei_ChongWu() const { return Slot(ZhuangBeiBuWei::ChongWu); }
  const ItemPtr& Slot(ZhuangBeiBuWei slot) const { return zhuangBei[static_cast<size_t>(slot)]; }

  /// Equip, unequip or consume. `id` picks the side: 0 main hand / left ring, else off hand /
  /// right ring. 0 done; -1 no room in the inventory or a category that cannot be used; -2 the
  /// item cannot be used now; -3 the two hands would hold weapons of different kinds.
  int8_t UseItem(ItemPtr item, int32_t id);
  /// Empties the slot holding `item` (sold, decomposed or dropped); the item goes nowhere.
  void RemoveZhuangBei(ItemPtr item);
  /// What is worn in the slot `it` would take (for comparison), or null.
  ItemPtr GetDangQianZhuangBei(const ItemPtr& it, int32_t id) const;

  // ---- inventory -----------------------------------------------------------------------------

  const std::vector<ItemPtr>& InventoryList() const { return inventoryList; }
  int32_t InventoryMax() const { return inventoryMax; }
  /// Puts an item into the inventory (stacking materials and consumables first). Gold (999)
  /// and experience (998) go to the purse and the level instead. False when there was no room
  /// for what did not stack; the item keeps that rest.
  bool AddBeiBaoItem(ItemPtr item);
  /// Takes `count` units of item `itemID` from the inventory stacks in order (999: gold).
  void RemoveBeiBaoItem(int32_t itemID, int32_t count);
  /// Takes that very entry out of the inventory.
  void RemoveBeiBaoItem(ItemPtr item);
  /// Whether the inventory (or for 999 the purse) holds at least `shu` units of item `id`.
  bool IsGou(int32_t id, int32_t shu) const;
  int32_t GetBeiBaoShengYuGe() const;
  bool IsMan() const;
  /// Empties the inventory and saves.
  void RemoveAllItem();
  /// Writes the belt and the inventory into the record, refreshes the HUD belt and saves.
  void TongBuYaoDaiBeiBaoData();

  // ---- belt ------------------------------------------------------------------------------------

  const std::vector<ItemPtr>& YaoDaiItemList() const { return yaoDaiItemList; }
  /// Moves a consumable between the inventory and the belt. 0 done; 1 the inventory is full;
  /// -1 the belt is full; -2 not a consumable; -3 no belt worn.
  int8_t FangRuItem(ItemPtr item);
  /// Uses up `c` units of a belt entry (the entry goes when empty).
  void RemoveYaoDaiItem(ItemPtr item, int32_t c);
  /// Discards a belt entry.
  void DiuQiYaoDaiItem(ItemPtr item);

  // ---- pet food (not saved) --------------------------------------------------------------------

  const ItemPtr& ChongWuShiDai() const { return chongWuShiDai; }
  bool FangRuShiWu(ItemPtr item);
  void UseShiWu(ItemPtr item);
  void DiuQiShiWu(ItemPtr item);

  // ---- durability
  // --------------------------------------------------------------------------------

  /// The wear roll of a hit or a finished gathering.
  void XiaoHaoNaiJiu();
  /// The death penalty: halves the durability of the armour and both hands.
  void ZhuangBeiNaiJiuHalf();
  int32_t GetAllXiuLiJiaGe() const;
  /// Repairs armour and both hands when the gold covers all of it.
  bool XiuLiAllZhuangBei();
  const ItemQuanZhong& QuanZhong_Tou() const { return quanZhong_Tou; }
  const ItemQuanZhong& QuanZhong_YiFu() const { return quanZhong_YiFu; }
  const ItemQuanZhong& QuanZhong_Dun() const { return quanZhong_Dun; }
  const ItemQuanZhong& QuanZhong_YaoDai() const { return quanZhong_YaoDai; }
  const ItemQuanZhong& QuanZhong_ShouTao() const { return quanZhong_ShouTao; }
  const ItemQuanZhong& QuanZhong_XieZi() const { return quanZhong_XieZi; }

  // ---- experience, points, gold, thresholds --------------------------------------------------

  /// Adds experience; at most one level per call. Nothing at the highest level.
  void AddEXP(int64_t exp);
  /// Unspent attribute points.
  int32_t ShengYuDian() const;
  /// Spends `c` points on the attribute with code `id` (101, 212, 232, 323) when they are there.
  void AddShuXingDian(int32_t id, int32_t c);
  /// Takes back every spent point; always true.
  bool ChongZhiDianShu();
  void AddJinBi(int32_t a);
  /// Never leaves a negative balance.
  void RemoveJinBi(int32_t a);
  /// Stores threshold 0 (HP), 1 (MP) or 10 (food); other ids do nothing.
  void SetHeYao(int32_t id, float f);
  float HeHongFloat() const { return heHongFloat; }
  float HeLanFloat() const { return heLanFloat; }
  float ChiShiFloat() const { return chiShiFloat; }

 private:
  ItemPtr& SlotRef(ZhuangBeiBuWei slot) { return zhuangBei[static_cast<size_t>(slot)]; }
  /// Sets a slot and its record member together.
  void SetSlot(ZhuangBeiBuWei slot, ItemPtr item);
  /// The slot holding `item`, searched in `order`; false when none does.
  bool FindSlot(const ItemPtr& item, std::initializer_list<ZhuangBeiBuWei> order,
                ZhuangBeiBuWei& found) const;
  int32_t BeltCapacity() const;
  int32_t V(AffixesLeiXing kind) const { return playerMagicDic.SumOf(kind); }
  int32_t L(AffixesLeiXing kind) const;

  // Equipment moves (PlayerZhuangBei.cpp).
  int8_t UseByCategory(const ItemPtr& item, int32_t id);
  int8_t UseOrdinary(const ItemPtr& item, ZhuangBeiBuWei slot);
  int8_t UseOffHand(const ItemPtr& item);
  int8_t UseWeapon(const ItemPtr& item, int32_t id);
  int8_t UseTwoHanded(const ItemPtr& item);
  int8_t UseRing(const ItemPtr& item, int32_t id);
  int8_t UseBelt(const ItemPtr& item);
  int8_t UseConsumable(const ItemPtr& item);
  /// Moves the item of `slot` to the end of the inventory; -1 when there is no free entry.
  int8_t Unequip(ZhuangBeiBuWei slot);
  /// `slot` takes `item`, which leaves the inventory; the item it held goes to the end.
  void Equip(ZhuangBeiBuWei slot, const ItemPtr& item);
  /// Puts the two-handed main-hand weapon back and `item` into the off hand.
  void ReplaceTwoHandedByOffHand(const ItemPtr& item);
  void AfterUse(bool consumable);

  // Inventory helpers (PlayerBeiBao.cpp).
  void TakeFromInventory(const ItemPtr& item);
  void AppendToInventory(const ItemPtr& item);
  /// Stacks, then appends when there is room; synchronises.
  bool PutIntoInventory(const ItemPtr& item);
  /// Step 4 and 5 of putting a consumable into a non-empty belt.
  int8_t FillBelt(const ItemPtr& item);

  PlayerDate detachedRecord;  ///< what the reads see before Init
  PlayerDate* playerDate;
  const tables::PlayerData* playerExcelData;
  bool initialised = false;

  std::array<ItemPtr, 12> zhuangBei;
  MagicDic playerMagicDic;
  std::vector<ItemPtr> inventoryList;
  std::vector<ItemPtr> yaoDaiItemList;
  ItemPtr chongWuShiDai;

  ItemQuanZhong quanZhong_Tou, quanZhong_YiFu, quanZhong_Dun, quanZhong_YaoDai, quanZhong_ShouTao,
      quanZhong_XieZi;

  float heHongFloat = 0.5f;
  float heLanFloat = 0.5f;
  float chiShiFloat = 0.5f;
};
