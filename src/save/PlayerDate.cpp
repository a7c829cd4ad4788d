/*
 * Compares two character records by value, plain members first, then equipment, then the belt,
 * inventory and quest lists, and stops at the first group that differs. The comparison is written
 * out by hand, so a new member of the record must be added to it.
 */
#include "save/PlayerDate.h"

#include "save/GameDate.h"

namespace {

// Order counts: the same quests in another sequence are not equal.
bool SameQuests(const std::vector<QuestDataPtr>& a, const std::vector<QuestDataPtr>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i] || !b[i]) {
      // At least one pointer is null here, so they are equal only if both are.
      if (a[i] != b[i]) return false;
    } else if (!(*a[i] == *b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool PlayerDate::operator==(const PlayerDate& o) const {
  // The companion strings take part too, so equal numbers with different companions make the
  // records differ.
  bool numbers =
      JinBiConst == o.JinBiConst && JinBiStr == o.JinBiStr && PlayerName == o.PlayerName &&
      PlayerZuoBiao == o.PlayerZuoBiao && ZuoBiaoStr == o.ZuoBiaoStr && ZhiYeID == o.ZhiYeID &&
      PlayerLevel == o.PlayerLevel && PlayerLevelStr == o.PlayerLevelStr &&
      PlayerHP == o.PlayerHP && PlayerHPStr == o.PlayerHPStr && PlayerMP == o.PlayerMP &&
      PlayerMPStr == o.PlayerMPStr && PlayerEXP == o.PlayerEXP && PlayerEXPStr == o.PlayerEXPStr &&
      EwaiDianShu == o.EwaiDianShu && Str_Add == o.Str_Add && Dex_Add == o.Dex_Add &&
      Vit_Add == o.Vit_Add && Ene_Add == o.Ene_Add && Str_Add_Str == o.Str_Add_Str &&
      Dex_Add_Str == o.Dex_Add_Str && Vit_Add_Str == o.Vit_Add_Str && Ene_Add_Str == o.Ene_Add_Str;
  if (!numbers) return false;
  bool equipment = SameItem(ZhuengBei_Tou, o.ZhuengBei_Tou) &&
                   SameItem(ZhuangBei_ShiPin, o.ZhuangBei_ShiPin) &&
                   SameItem(ZhuangBei_YiFu, o.ZhuangBei_YiFu) &&
                   SameItem(ZhuangBei_ShouTao, o.ZhuangBei_ShouTao) &&
                   SameItem(ZhuangBei_JieZhi_L, o.ZhuangBei_JieZhi_L) &&
                   SameItem(ZhuangBei_JieZhi_R, o.ZhuangBei_JieZhi_R) &&
                   SameItem(ZhuangBei_XieZi, o.ZhuangBei_XieZi) &&
                   SameItem(ZhuangBei_YaoDai, o.ZhuangBei_YaoDai) &&
                   SameItem(ZhuangBei_Shou_L, o.ZhuangBei_Shou_L) &&
                   SameItem(ZhuangBei_Shou_R, o.ZhuangBei_Shou_R) &&
                   SameItem(ZhuangBei_ChongWu, o.ZhuangBei_ChongWu) &&
                   SameItem(ZhuangBei_ZuoQi, o.ZhuangBei_ZuoQi);
  if (!equipment) return false;
  // An absent belt differs from a present but empty one. This check also ensures that when the
  // left belt exists, the right one can be dereferenced below.
  if (YaoDaiItemDatas.has_value() != o.YaoDaiItemDatas.has_value()) return false;
  if (YaoDaiItemDatas && !SameItems(*YaoDaiItemDatas, *o.YaoDaiItemDatas)) return false;
  return SameItems(BeiBaoDatas, o.BeiBaoDatas) &&
         SameQuests(DangQianQuestDatas, o.DangQianQuestDatas) && QuestDatas == o.QuestDatas;
}
