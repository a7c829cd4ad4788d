#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "items/ItemClass.h"

namespace tables {
class Items;
}

/// Decides what the world hands out: monster loot, gathering yield, shop stock and crafting
/// results. Answers from per-level pools of item IDs built once from the item table.
class ItemManager {
 public:
  static ItemManager& Instance();
  static void ResetInstance();

  /// Builds the pools from the loaded item table.
  void Init();
  /// The same from the given rows (items are still built from the loaded table).
  void Init(const std::vector<tables::Items>& rows);

  /// Pool `code` ("ALL", "WQ", "FJ", "CW", "ZQ", "XL", "JZ", "BS", "FW") at quality level
  /// `level`: every item of quality level 1 to `level`, by level and then table order.
  /// Nothing for an unknown code or a level outside 1-99.
  std::optional<std::span<const int32_t>> GetIDs(int32_t level, const std::string& code) const;

  /// The loot of a monster of that level (gold first, then equipment); nothing when nothing
  /// drops.
  std::optional<std::vector<ItemPtr>> DiaoLuoItem(int32_t level);
  /// The yield of a gathering spot of kind `leiXing` (a CaiJiLeiXing) and ID `id`; gold is
  /// rolled against the current map's level.
  std::optional<std::vector<ItemPtr>> DiaoLuoCaiJiItems(int32_t leiXing, int32_t id);
  /// One random item of a blacksmith's stock; null when the roll gives none.
  ItemPtr GetNPCItem(int32_t level);
  /// The product of a crafting recipe: magic, or rare with chance 0.05.
  ItemPtr GetJiaGongItem(int32_t id);

  /// Adds to the gold chance bonus, kept within -0.2 to 0.2.
  void AddGaiLv_JinBi(float f);

  float GaiLv_YaoShui() const { return 0.2f; }
  float GaiLv_JinBi() const { return 0.2f + jinBiUp; }
  float GaiLv_BaoShi() const { return 0.01f; }
  float GaiLv_FuWen() const { return 0.05f; }
  float GaiLv_ZhuangBei() const { return 0.4f; }
  float GaiLv_Magic() const { return 0.1f; }
  float GaiLv_XiYou() const { return 0.05f; }
  float GaiLv_TaoZhuang() const { return 0.05f; }
  float GaiLv_AnJin() const { return 0.05f; }

  /// Where gathering reads the current map's level (the world module installs it; 1 until
  /// then).
  void SetChangJingLevelSource(std::function<int32_t()> source);
  /// Called with the quality each equipment or shop roll asked for, before the item's own
  /// adjustments (the loot report counts them); empty by default.
  void SetQualityObserver(std::function<void(ItemQuality)> observer);

 private:
  enum PoolIndex {
    kAll,
    kWuQi,
    kFangJu,
    kChongWu,
    kZuoQi,
    kXiangLian,
    kJieZhi,
    kBaoShi,
    kFuWen,
    kZhuBao,
    kPoolCount
  };
  /// One pool: its IDs ordered by quality level then table order, and for each level the
  /// number of leading IDs whose quality level is at most that level.
  struct Pool {
    std::vector<int32_t> ids;
    std::vector<int32_t> leiXings;  ///< the category of each ID, so a roll reads no row
    std::array<int32_t, 100> ends{};
  };
  static int PoolOf(const std::string& code);
  /// The equipment part shared by monster loot and shop stock: drop level, pool, ID.
  /// Gives the ID and its item category.
  std::optional<std::pair<int32_t, int32_t>> RollEquipmentID(int32_t level);
  void Observe(ItemQuality q) const;

  float jinBiUp = 0.0f;
  std::array<Pool, kPoolCount> pools;
  std::vector<ItemPtr> diaoLuoItemList;
  std::vector<ItemPtr> diaoLuoCaiJiItemList;
  std::function<int32_t()> changJingLevel;
  std::function<void(ItemQuality)> qualityObserver;
};
