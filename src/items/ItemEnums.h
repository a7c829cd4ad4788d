#pragma once

#include <cstdint>

/// Item category. Several rules test number ranges rather than single values (weapons are
/// 0-17, armour 100-110), so the numbers are part of the content format.
enum class ItemLeiXing : int32_t {
  Fu = 0,
  Gong = 1,
  ShiZiGong = 2,
  BiShou = 3,
  Chui = 4,
  ChangBing = 5,
  QuanZhang = 6,
  ChangMao = 7,
  FaZhang = 8,
  Jian = 9,
  ShouZhang = 10,
  TouZhi = 11,
  BiaoQiang = 12,
  FaQiu = 13,
  QuanRen = 14,
  YouXiaGong = 15,
  YouXiaChangMao = 16,
  YouXiaBiaoQiang = 17,
  TouKui = 100,
  YiFu = 101,
  DunPai = 102,
  ShouTao = 103,
  XieZi = 104,
  YaoDai = 105,
  TouShi = 106,
  ZhanShiTouKui = 107,
  DeLuYiTouKui = 108,
  ShengQiDunPai = 109,
  SiLingTouLu = 110,
  ChongWu = 111,
  ZuoQi = 112,
  ShiPin = 200,
  JieZhi = 201,
  ZhuBao = 300,
  BaoShi = 600,
  FuWen = 700,
  XiaoHaoPin = 1000,
  JingYan = 1999,
  JinBi = 2000,
  CaiLiao = 2001,
};

/// True for the weapon categories 0-17.
constexpr bool IsWuQiLeiXing(int32_t leiXing) {
  return leiXing >= 0 && leiXing <= 17;
}

/// Item quality; the misspelt `Noraml` is the design's own name.
enum class ItemQuality : int32_t {
  Low = 0,
  Noraml = 1,
  Superior = 2,
  Kong = 3,  ///< socketed
  Magic = 4,
  Rare = 5,
  Crafted = 6,
  Sets = 7,
  Unique = 8,
};

/// Who holds an item.
enum class ItemGuiShu : int32_t {
  World = 0,  ///< lying in the world or just created
  Player = 1,
  NPC = 2,  ///< shop stock, fresh craft result
};

/// Equipment slots.
enum class ZhuangBeiBuWei : int32_t {
  Tou = 0,
  Shen = 1,
  WuQi_L = 2,
  WuQi_R = 3,
  ShouTao = 4,
  YaoDai = 5,
  XieZi = 6,
  ShiPin = 7,
  JieZhi_L = 8,
  JieZhi_R = 9,
  ChongWu = 10,
  ZuoQi = 11,
};

enum class AttackRangeEnum : int32_t {
  Melee = 0,
  Ranged = 1,
  Dun = 2,  ///< shield
};

/// Use effect of a consumable.
enum class ItemEffectLeiXing : int32_t {
  AddHP = 0,
  AddMP = 1,
};

/// Kind of a gathering spot.
enum class CaiJiLeiXing : int32_t {
  KuangShi = 0,  ///< ore
  YaoCao = 1,    ///< herbs
  DiaoYu = 2,    ///< fishing
};

/// Items with a meaning of their own wherever items are handed out.
inline constexpr int32_t kJinBiItemID = 999;
inline constexpr int32_t kJingYanItemID = 998;
/// What decomposing equipment yields.
inline constexpr int32_t kFenJieItemID = 200100;
