#pragma once

#include <array>
#include <string_view>

/// Every text key the code looks up, in one list, so that the content checker can ask the
/// text tables for each. A test reads the sources for the keys passed to the text lookups and
/// fails when one is missing here, or when an entry here is looked up nowhere.
namespace textkeys {

/// The text table a key is looked up in.
enum class TextSheet { Text, QuestText, NPCText };

/// What the code appends to a key; the checker expands each from the content.
enum class KeyPart {
  None,          ///< the key as it stands
  ItemRows,      ///< an item or affix ID or kind, expanded by the item checks
  Hands,         ///< 0 one-handed, 1 two-handed
  MonsterID,     ///< every monster row
  GatherableID,  ///< every gatherable a map lists or a quest asks for
  MapID,         ///< every map row
  QuestID,       ///< every quest row
  QuestKind,     ///< the objective kind of every quest
  NPCID,         ///< every NPC row
  NPCKind,       ///< the kind of every NPC that is not a plain townsperson
  NPCGreeting,   ///< both greeting numbers of an NPC that greets
  NPCTopic,      ///< every topic of an NPC that has topics
};

struct CodeTextKey {
  TextSheet sheet;
  std::string_view key;
  KeyPart part = KeyPart::None;
  /// Checked with the item rows, where a missing text is a fault that stops the check.
  bool withItems = false;
};

namespace detail {
constexpr CodeTextKey Text(std::string_view key, KeyPart part = KeyPart::None) {
  return {TextSheet::Text, key, part, false};
}
constexpr CodeTextKey Item(std::string_view key, KeyPart part = KeyPart::None) {
  return {TextSheet::Text, key, part, true};
}
constexpr CodeTextKey Quest(std::string_view key, KeyPart part) {
  return {TextSheet::QuestText, key, part, false};
}
constexpr CodeTextKey Npc(std::string_view key, KeyPart part) {
  return {TextSheet::NPCText, key, part, false};
}
}  // namespace detail

inline constexpr auto kCodeTextKeys = [] {
  using namespace detail;
  using P = KeyPart;
  return std::array{
      // The settings panel.
      Text("Text_SheZhi"), Text("Text_SheZhi_ChangGui"), Text("Text_SheZhi_AnJian"),
      Text("Text_SheZhi_YinYue"), Text("Text_SheZhi_YinXiao"), Text("Text_SheZhi_ZhenDong"),
      Text("Text_SheZhi_YuYan"), Text("Text_SheZhi_JieMian"), Text("Text_SheZhi_QuanPing"),
      Text("Text_SheZhi_ZanTing"), Text("Text_ZanTing"), Text("Text_SheZhi_ZhenLv"),
      Text("Text_SheZhi_ZhenLv_XianShiQi"), Text("Text_SheZhi_ZhenLv_60"),
      Text("Text_SheZhi_ZhenLv_30"), Text("Text_SheZhi_JingTou"), Text("Text_SheZhi_JingTou_Jin"),
      Text("Text_SheZhi_JingTou_Zhong"), Text("Text_SheZhi_JingTou_Yuan"),
      Text("Text_SheZhi_YaoGan"), Text("Text_SheZhi_YaoGan_HuoDong"),
      Text("Text_SheZhi_YaoGan_GuDing"), Text("Text_SheZhi_YaoGanWeiZhi"), Text("Text_SheZhi_Zuo"),
      Text("Text_SheZhi_You"), Text("Text_SheZhi_HeHong"), Text("Text_SheZhi_HeLan"),
      Text("Text_SheZhi_ChiShi"), Text("Text_SheZhi_JiaQun"), Text("Text_SheZhi_ChongZhi"),
      Text("Text_SheZhi_DengDai"), Text("Text_AnJian_Shang"), Text("Text_AnJian_Xia"),
      Text("Text_AnJian_Zuo"), Text("Text_AnJian_You"), Text("Text_AnJian_ZiDong"),
      Text("Text_AnJian_QueDing"), Text("Text_AnJian_FanHui"), Text("Text_AnJian_SheZhi"),
      Text("Text_AnJian_BeiBao"), Text("Chinese_Toggle"), Text("ChineseTraditional_Toggle"),
      Text("English_Toggle"), Text("Japanese_Toggle"), Text("Korean_Toggle"),
      // The inventory, the item page, the shop and the crafting view.
      Text("Text_Buy"), Text("Text_ShiYong"), Text("Text_XieXia"), Text("Text_TiHuan"),
      Text("Text_ZhuangBei"), Text("Text_FangRuBeiBao"), Text("Text_FangRuYaoDai"),
      Text("Text_XiuLi"), Text("Text_Price"), Text("Text_FenJie"), Text("Text_DiuQi"),
      Text("Text_ZhuanHuan"), Text("Text_HuiShou"), Text("Text_XiuLiAll"), Text("Text_JiaGong"),
      Text("Text_YiJianFenJie"), Text("TS_ZhuFuBuYi"), Text("TS_NoUse"), Text("TS_JinBiBuZu"),
      Text("TS_YaoDaiBuZu"), Text("TS_NoFangRu"), Text("TS_NoYaoDai"), Text("TS_XiuLiWanCheng"),
      Text("TS_NoFenJie"), Text("TS_SuoDing"), Text("TS_NoMaiChu"), Text("TS_NoDiuQi"),
      Text("TS_HuiShouChengGong"), Text("TS_WuXiangYing"), Text("TS_CaiLiaoBuZu"),
      Text("TS_YiJianFenJieWanCheng"),
      // Prompts and floating texts.
      Text("Block"), Text("Res"), Text("TS_BeiBaoMax"), Text("TS_LevelUP"), Text("TS_SiWang"),
      Text("TS_NeedLevel"), Text("TS_NeedRenWu"), Text("TS_RenWuWanCheng"), Text("TS_YiDaCheng"),
      Text("Text_DaCheng"),
      // The save store's notices.
      Text("TS_CunDang"), Text("TS_CunDang_HuiFu"), Text("TS_CunDang_XinJueSe"),
      Text("TS_CunDang_JiuBan"), Text("TS_CunDang_RiZhi"), Text("TS_CunDang_ShiBai"),
      Text("Text_QueDing"), Text("Text_ShiJian_BuDaoYiFen"), Text("Text_ShiJian_YiFen"),
      Text("Text_ShiJian_Fen"), Text("Text_ShiJian_XiaoShi"), Text("Text_ShiJian_Tian"),
      // The NPC panel.
      Text("Text_FanHui"), Text("Text_JuJue"), Text("Text_JieShou"), Text("Text_WanChengRenWu"),
      Text("TS_RenWuMax"), Text("TS_RenWuCunZai"), Text("TS_RenWuJieShou"),
      Quest("BiaoTi_WeiWan", P::None), Quest("BiaoTi_KeJie", P::None),
      Quest("BiaoTi_HuaTi", P::None), Quest("BiaoTi_MuBiao", P::None),
      Quest("BiaoTi_JiangLi", P::None), Quest("Quest_BaiFang", P::None),
      // The start screens.
      Text("Text_XuanZeYuYan"), Text("Text_DengLu"), Text("Text_ZhuCe"), Text("Text_ZhangHao"), Text("Text_MiMa"),
      Text("Text_QueRenMiMa"), Text("Text_TapDengLu"), Text("Text_TapBuKeYong"),
      Text("Text_XuanZeJiaoSe"), Text("Text_ChuangJianXinJiaoSe"), Text("Text_KongCunDang"),
      Text("Text_ChuangJianJiaoSe"),
      // The HUD and the attribute sheet.
      Text("Text_ZhanLi"), Text("Text_CanXue"), Text("Text_ShuXing"), Text("Text_BeiBao"),
      Text("Text_GengDuo"), Text("Text_GuaJiZhong"), Text("Text_JiaoTan"), Text("Text_JiaoYi"),
      Text("Text_JinRu"), Text("Text_GuaJi"), Text("Text_Str"), Text("Text_Dex"), Text("Text_Vit"),
      Text("Text_Ene"), Text("Text_ShengYuDian"), Text("Text_QueRen"), Text("Text_QuXiao"),
      Text("Text_ChongZhiDian"), Text("HP"), Text("MP"), Text("Attack_J"), Text("Attack_Y"),
      Text("Accuracy"), Text("Defense"), Text("Res_Fire"), Text("Res_Cold"), Text("Res_Lighting"),
      Text("Res_Poinson"),
      // Names built from the content.
      Text("GName_", P::MonsterID), Text("CaiJiName_", P::GatherableID), Text("MapName_", P::MapID),
      // Item names and descriptions ("Level" also heads a monster's name).
      Item("Level"), Item("ItemName_", P::ItemRows), Item("ItemLeiXing_", P::ItemRows),
      Item("ItemXGName_", P::ItemRows), Item("ZhuanYong_", P::ItemRows),
      Item("AffName_", P::ItemRows), Item("PrefixesName_", P::ItemRows),
      Item("SuffixesName_", P::ItemRows), Item("AffLeiXingName_", P::ItemRows),
      Item("Item_SX_Damage_", P::Hands), Item("Item_SX_Damage_R_", P::Hands),
      Item("Item_SX_Damage_D"), Item("Item_SX_Damage_T"), Item("Item_SX_Defence"),
      Item("Item_SX_Block"), Item("Item_SX_BaoFu"), Item("Item_SX_NaiJiu"),
      Item("Item_SX_NeedLevel"), Item("Item_SX_NeedStr"), Item("Item_SX_NeedDex"),
      Item("Item_SX_Speed"), Item("Item_SX_GeZi"), Item("Item_SX_Kong"), Item("Item_SX_FuHuaDu"),
      Item("TX_XiaoHaoPin"), Item("TX_CaiLiao"), Item("TX_ChongWu"), Item("TX_Dan"),
      Item("TX_KeXiangQian"), Item("TX_ChiXu"), Item("TX_Miao"),
      // Quests.
      Quest("Quest_Name_", P::QuestID), Quest("Quest_MiaoShu_", P::QuestID),
      Quest("Quest_MuBiao_", P::QuestID), Quest("RenWuLeiXing_", P::QuestKind),
      // NPCs.
      Npc("NPCName_", P::NPCID), Npc("NPCTalke_", P::NPCID), Npc("LeiXing_", P::NPCKind),
      Npc("DaZhaoHu_", P::NPCGreeting), Npc("HuaTi_", P::NPCTopic),
      Npc("HuaTiNeiRong_", P::NPCTopic)};
}();

}  // namespace textkeys
