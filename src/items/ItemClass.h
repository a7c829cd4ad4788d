#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "items/AffixesClass.h"
#include "items/ItemEnums.h"
#include "items/ItemsData.h"
#include "items/MagicClass.h"

namespace tables {
class Items;
}

/// A damage range handed out by value.
struct MinMaxClass {
  int64_t min = 0;
  int64_t max = 0;
  bool operator==(const MinMaxClass&) const = default;
};

/// A use effect of a consumable.
class ItemEffect {
 public:
  ItemEffect(int32_t leiXing_, int32_t effectConust_)
      : leiXing(leiXing_), effectConust(effectConust_) {}
  int32_t LeiXing() const { return leiXing; }  ///< an ItemEffectLeiXing value
  int32_t EffectConust() const { return effectConust; }

 private:
  int32_t leiXing;
  int32_t effectConust;
};

class ItemClass;
using ItemPtr = std::shared_ptr<ItemClass>;

/// A runtime item: its table row joined with its own persisted record, and everything the
/// game derives from the two (magic table, combat values, durability, sockets, prices, name).
/// Only the record is saved; the rest is rebuilt by SetItem().
class ItemClass {
 public:
  /// A new item handed out in the world (drops, gathering, rewards): owner World, a random
  /// defence roll, durability below full.
  ItemClass(int32_t id, int32_t xiYouDu, int32_t shuLiang);
  /// A new item for shop stock and craft results: owner NPC whatever `guiShuID` says, the
  /// top of the defence range, full durability.
  ItemClass(int32_t id, int32_t xiYouDu, int32_t guiShuID, int32_t shuLiang);
  /// Rebuilds an item around an existing record; rolls nothing.
  explicit ItemClass(ItemsDataPtr data);

  // The record is shared with the save lists and the magic records with the affixes; a copy
  // would alias both.
  ItemClass(const ItemClass&) = delete;
  ItemClass& operator=(const ItemClass&) = delete;

  // Row and record values.
  const tables::Items& ItemsEData() const { return *itemsEData; }
  const ItemsDataPtr& ItemsData() const { return itemsData; }
  int32_t ItemID() const { return itemsData->ItemID; }
  bool ItemIsSuo() const { return itemsData->IsSuo; }
  int32_t ItemLeiXing() const;
  int32_t ZhuanShuID() const;
  int32_t GuiShuID() const { return itemsData->GuiShuID; }
  AttackRangeEnum AttackRange() const;
  ItemQuality ItemQualityEnum() const { return static_cast<ItemQuality>(itemsData->XiYouDu); }
  int32_t ItemConut() const { return itemsData->ShuLiang; }
  int32_t ItemConutMax() const;
  int32_t NeedLevel() const;
  int32_t NeedStr() const;
  int32_t NeedDex() const;
  std::vector<ItemEffect> ItemXiaoGuo() const;
  bool IsShuangShou() const;
  float FanWei() const;
  float Speed() const;
  int32_t Weight() const;
  int32_t GeZiShu() const;
  int32_t Price() const;

  // Combat values; a broken item keeps only 1 of each that it has.
  MinMaxClass Damage() const;
  MinMaxClass Damage_R() const;
  MinMaxClass Damage_D() const;
  MinMaxClass Damage_T() const;
  int32_t Defense() const;
  int32_t Block() const;

  // Durability, sockets, incubation.
  int32_t NaiJiu() const { return itemsData->NaiJiu; }
  int32_t NaiJiuMax() const;
  bool IsNaiJiu() const;  ///< broken
  int32_t KongConst() const;
  std::optional<std::vector<ItemPtr>> XiangQianItems() const;
  std::optional<std::vector<AffixesPtr>> ItemAffixes_XiangQianWu() const;
  bool IsFuHua() const;  ///< hatched

  // Derived by SetItem().
  const std::vector<AffixesPtr>& ItemAffixes_Q() const { return itemAffixes_Q; }
  const std::vector<AffixesPtr>& ItemAffixes_H() const { return itemAffixes_H; }
  const std::vector<AffixesPtr>& ItemAffixes_GaoJi() const { return itemAffixes_GaoJi; }
  const std::vector<AffixesPtr>& ItemAffixes_JiBen() const { return itemAffixes_JiBen; }
  const ::MagicDic& MagicDic() const { return magicDic; }
  /// The affix name, looked up when asked, so an item rolled before a language switch is
  /// named in the new language.
  std::string CiZhuiName() const;
  const engine::Color& ItemColor() const { return itemColor; }

  // Set by the description builder.
  const std::string& ItemName() const { return itemName; }
  const std::string& ItemSprite() const { return itemSprite; }  ///< resource path of the icon
  const std::vector<std::string>& MiaoShu() const { return miaoShu; }
  bool IsNoUse() const { return isNoUse; }

  /// The item's magic record of that kind, or null.
  MagicClass* GetMagic(AffixesLeiXing kind) const { return magicDic.Get(kind); }
  /// Merges an affix's records into the magic table (a new kind keeps the affix's record).
  void AddMagic(const AffixesClass& affix);
  /// Rebuilds affixes, magic table, affix name, colour and description from the record.
  void SetItem();
  /// Rebuilds name, icon, description lines and `IsNoUse` (they depend on the character).
  void GetMiaoShu();

  /// Repair: -1 nothing to repair, 0 not enough gold, 1 repaired and paid (and saved).
  int32_t HuiFuNaiJiu();
  /// The price of a repair: the shown price times the missing fraction of durability.
  int32_t GetXiuLiJiaGe() const;
  /// Wear by one point (saved); nothing at 0.
  void RemoveNaiJiu();
  /// Halves the durability (saved); nothing at 0.
  void NaiJiuHalf();
  /// One second of incubation of a player-owned, unhatched egg (saved).
  void AddFuHua();
  /// Toggles the lock of a player-owned item (saved).
  void SetSuo();
  /// Names a player-owned item (saved).
  void SetName(const std::string& name);
  void SetGuiShu(int32_t id) { itemsData->GuiShuID = id; }

  /// The price shown on the buy button: row price times the number of magic kinds.
  int32_t Buy() const;
  /// The gold taken on purchase: the price the button shows.
  int32_t GetJiaGe_Buy() const { return Buy(); }
  /// What an NPC pays for the whole stack.
  int32_t GetJiaGe_MaiChu() const;

  /// Adds to the stack up to its maximum; returns what did not fit. Not saved.
  int32_t AddConust(int32_t c);
  /// Takes from the stack when it holds enough. Not saved.
  void RemoveConust(int32_t c);

 private:
  /// The common first step: row `id` and a new record of that quality, count and owner.
  ItemClass(const tables::Items* row, int32_t xiYouDu, int32_t shuLiang, ItemGuiShu owner);
  void RollAffixes();

  const tables::Items* itemsEData = nullptr;
  ItemsDataPtr itemsData;
  std::vector<AffixesPtr> itemAffixes_Q;
  std::vector<AffixesPtr> itemAffixes_H;
  std::vector<AffixesPtr> itemAffixes_GaoJi;
  std::vector<AffixesPtr> itemAffixes_JiBen;
  std::string itemName;
  std::vector<std::string> miaoShu;
  ::MagicDic magicDic;
  std::string itemSprite;
  engine::Color itemColor;
  bool isNoUse = false;
};
