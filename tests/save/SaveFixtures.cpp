/*
 * Builds save records as a pure function of a seed, so a test can create the same character twice
 * and compare it with what a store gives back. Affix feeds Item, and Item supplies the equipment,
 * belt, bag and storage of FullCharacter and FullAccount. Their index ranges do not overlap, which
 * keeps the main item IDs of the records apart. ItemIds then walks a finished character and
 * returns the IDs a search can look for.
 */
#include "SaveFixtures.h"

#include <functional>
#include <memory>

namespace savefixtures {
namespace {

// The remainders keep the rolls in 0 to 100 for a seed that is not negative. Seed 9 gives 9 and
// 63, then 117 % 101 = 16.
AffixeData Affix(int id, int seed) {
  AffixeData a;
  a.AffID = id;
  a.RandomAddConust = {seed % 101, (seed * 7) % 101};
  a.RandomUpConust = {(seed * 13) % 101};
  return a;
}

// Varies which optional parts an item has, so absent, empty and filled lists all occur.
ItemsDataPtr Item(int index, int seed) {
  // The index picks the shape and the seed mostly shifts the numbers. Index 7 gives ID 73091 and,
  // as 7 % 5 is 2, three socketed gems with IDs 76007 to 76009.
  auto item = std::make_shared<ItemsData>();
  item->ItemID = 73000 + index * 13;
  item->GuiShuID = 1;
  item->XiYouDu = index % 9;
  item->ShuLiang = 1 + (index + seed) % 20;
  item->DefenseRandom = (index * 3 + seed) % 101;
  item->NaiJiu = (index * 5 + seed) % 60;
  item->KongRandom = (index * 11 + seed) % 101;
  item->IsSuo = index % 4 == 0;
  item->FuHuaTime = static_cast<float>(seed % 300) + 0.1f * static_cast<float>(index % 10);
  switch (index % 5) {
    case 0:
      item->ZiDingName = "剑 of " + std::to_string(seed);
      item->AffixesDatas_Q = std::vector<AffixeData>{Affix(5100 + index, seed), Affix(5200, seed)};
      item->AffixesDatas_H = std::vector<AffixeData>{Affix(6100 + index, seed + 1)};
      break;
    case 1:
      item->ZiDingName = "";  // named, but with the empty name
      item->AffixesDatas_JiBen = std::vector<AffixeData>{Affix(4100 + index, seed)};
      break;
    case 2: {
      std::vector<ItemsDataPtr> sockets;
      for (int s = 0; s < 3; ++s) {
        auto gem = std::make_shared<ItemsData>();
        gem->ItemID = 76000 + s + index;
        gem->ShuLiang = 1;
        gem->AffixesDatas_Q = std::vector<AffixeData>{Affix(7000 + s, seed + s)};
        sockets.push_back(gem);
      }
      item->XiangQianItemDatas = std::move(sockets);
      item->AffixesDatas_Q = std::vector<AffixeData>{};  // present but empty
      break;
    }
    case 3:
      item->XiangQianItemDatas = std::vector<ItemsDataPtr>{};
      break;
    default:
      break;  // nothing optional at all
  }
  return item;
}

}  // namespace

PlayerDate FullCharacter(int seed) {
  PlayerDate p;
  p.SetJinBiConst(1000 + seed * 17);
  p.PlayerName = "Ærin 勇者 \"quoted\" \\ name";
  p.SetPlayerZuoBiao(seed % 7);
  p.ZhiYeID = 1 + seed % 7;
  p.SetPlayerLevel(1 + seed % 30);
  p.SetPlayerHP(9007199254740993LL + seed);  // beyond what a double holds exactly
  p.SetPlayerMP(250 + seed);
  p.SetPlayerEXP(123456789012LL + seed);
  p.EwaiDianShu = seed % 3;
  p.SetStr_Add(seed % 11);
  p.SetDex_Add(seed % 13);
  p.SetVit_Add(seed % 17);
  p.SetEne_Add(seed % 19);
  // The position in this array decides the shape: the first slot gets index 80, the twelfth 91.
  // Reordering it changes which slots carry affixes or sockets.
  ItemsDataPtr* slots[] = {&p.ZhuengBei_Tou,     &p.ZhuangBei_ShiPin,   &p.ZhuangBei_YiFu,
                           &p.ZhuangBei_ShouTao, &p.ZhuangBei_JieZhi_L, &p.ZhuangBei_JieZhi_R,
                           &p.ZhuangBei_XieZi,   &p.ZhuangBei_YaoDai,   &p.ZhuangBei_Shou_L,
                           &p.ZhuangBei_Shou_R,  &p.ZhuangBei_ChongWu,  &p.ZhuangBei_ZuoQi};
  int index = 80;
  for (ItemsDataPtr* slot : slots) *slot = Item(index++, seed);
  std::vector<ItemsDataPtr> belt;
  // The belt continues with indexes 92 to 95, while the bag below uses 0 to 79.
  for (int i = 0; i < 4; ++i) belt.push_back(Item(index++, seed));
  p.YaoDaiItemDatas = std::move(belt);
  for (int i = 0; i < 80; ++i) p.BeiBaoDatas.push_back(Item(i, seed));
  for (int q = 0; q < 15; ++q) {
    auto quest = std::make_shared<QuestData>();
    quest->ID = 3000 + q;
    quest->JinDu = {(seed + q) % 10, q % 3};
    p.DangQianQuestDatas.push_back(quest);
  }
  for (int q = 0; q < 20; ++q) p.QuestDatas.push_back(2000 + q * 3 + seed % 2);
  return p;
}

GameDate FullAccount(int seed) {
  GameDate g;
  g.ZhangHaoStr = "account-" + std::to_string(seed);
  g.DataIDs = {DataXinXi{0, "Ærin", 1, 1 + seed % 30}};
  // The null between two items checks that an empty place survives saving and does not shift its
  // neighbours.
  g.CangKuItems_01 = {Item(200, seed), nullptr, Item(201, seed)};
  g.CangKuItems_03 = {Item(202, seed)};
  g.GameTongJiDate.JinBiZongConst = 5000000000LL + seed;
  return g;
}

// Lists an item before its gems, in the order equipment, belt, bag. Null places are skipped.
std::vector<int> ItemIds(const PlayerDate& p) {
  std::vector<int> ids;
  // The lambda calls itself for sockets, so it needs a named std::function; an auto variable
  // cannot be used inside its own initialiser.
  std::function<void(const ItemsDataPtr&)> add = [&](const ItemsDataPtr& item) {
    if (!item) return;
    ids.push_back(item->ItemID);
    if (item->XiangQianItemDatas) {
      for (const ItemsDataPtr& s : *item->XiangQianItemDatas) add(s);
    }
  };
  for (const ItemsDataPtr* slot :
       {&p.ZhuengBei_Tou, &p.ZhuangBei_ShiPin, &p.ZhuangBei_YiFu, &p.ZhuangBei_ShouTao,
        &p.ZhuangBei_JieZhi_L, &p.ZhuangBei_JieZhi_R, &p.ZhuangBei_XieZi, &p.ZhuangBei_YaoDai,
        &p.ZhuangBei_Shou_L, &p.ZhuangBei_Shou_R, &p.ZhuangBei_ChongWu, &p.ZhuangBei_ZuoQi}) {
    add(*slot);
  }
  if (p.YaoDaiItemDatas) {
    for (const ItemsDataPtr& i : *p.YaoDaiItemDatas) add(i);
  }
  for (const ItemsDataPtr& i : p.BeiBaoDatas) add(i);
  return ids;
}

}  // namespace savefixtures
