#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemsData.h"
#include "save/FangZuoBi.h"
#include "save/QuestData.h"

/// The character record. Saved under the UID followed by the slot number.
///
/// Members ending in `Str` are the anti-tamper companions of the number before them. Change
/// those numbers through the setters below, which keep the companion in step; a number written
/// directly is reported as tampered the next time the record is loaded.
struct PlayerDate {
  int32_t JinBiConst = 0;  ///< gold carried
  std::string JinBiStr = FangZuoBi::ZeroCompanion();
  std::string PlayerName;
  int32_t PlayerZuoBiao = 0;
  std::string ZuoBiaoStr = FangZuoBi::ZeroCompanion();
  int32_t ZhiYeID = 0;  ///< character class
  int32_t PlayerLevel = 0;
  std::string PlayerLevelStr = FangZuoBi::ZeroCompanion();
  int64_t PlayerHP = 0;
  std::string PlayerHPStr = FangZuoBi::ZeroCompanion();
  int64_t PlayerMP = 0;
  std::string PlayerMPStr = FangZuoBi::ZeroCompanion();
  int64_t PlayerEXP = 0;  ///< experience towards the next level
  std::string PlayerEXPStr = FangZuoBi::ZeroCompanion();
  int32_t EwaiDianShu = 0;
  int32_t Str_Add = 0;
  int32_t Dex_Add = 0;
  int32_t Vit_Add = 0;
  int32_t Ene_Add = 0;
  std::string Str_Add_Str = FangZuoBi::ZeroCompanion();
  std::string Dex_Add_Str = FangZuoBi::ZeroCompanion();
  std::string Vit_Add_Str = FangZuoBi::ZeroCompanion();
  std::string Ene_Add_Str = FangZuoBi::ZeroCompanion();
  ItemsDataPtr ZhuengBei_Tou;  ///< helmet (the saved name is spelled this way)
  ItemsDataPtr ZhuangBei_ShiPin;
  ItemsDataPtr ZhuangBei_YiFu;
  ItemsDataPtr ZhuangBei_ShouTao;
  ItemsDataPtr ZhuangBei_JieZhi_L;
  ItemsDataPtr ZhuangBei_JieZhi_R;
  ItemsDataPtr ZhuangBei_XieZi;
  ItemsDataPtr ZhuangBei_YaoDai;
  ItemsDataPtr ZhuangBei_Shou_L;
  ItemsDataPtr ZhuangBei_Shou_R;
  ItemsDataPtr ZhuangBei_ChongWu;
  ItemsDataPtr ZhuangBei_ZuoQi;
  std::optional<std::vector<ItemsDataPtr>> YaoDaiItemDatas;  ///< belt; absent when empty
  std::vector<ItemsDataPtr> BeiBaoDatas;                     ///< inventory in order
  std::vector<QuestDataPtr> DangQianQuestDatas;              ///< current quests
  std::vector<int32_t> QuestDatas;                           ///< handed-in quest IDs

  void SetJinBiConst(int32_t v) {
    JinBiConst = v;
    JinBiStr = FangZuoBi::Companion(v);
  }
  void SetPlayerZuoBiao(int32_t v) {
    PlayerZuoBiao = v;
    ZuoBiaoStr = FangZuoBi::Companion(v);
  }
  void SetPlayerLevel(int32_t v) {
    PlayerLevel = v;
    PlayerLevelStr = FangZuoBi::Companion(v);
  }
  void SetPlayerHP(int64_t v) {
    PlayerHP = v;
    PlayerHPStr = FangZuoBi::Companion(v);
  }
  void SetPlayerMP(int64_t v) {
    PlayerMP = v;
    PlayerMPStr = FangZuoBi::Companion(v);
  }
  void SetPlayerEXP(int64_t v) {
    PlayerEXP = v;
    PlayerEXPStr = FangZuoBi::Companion(v);
  }
  void SetStr_Add(int32_t v) {
    Str_Add = v;
    Str_Add_Str = FangZuoBi::Companion(v);
  }
  void SetDex_Add(int32_t v) {
    Dex_Add = v;
    Dex_Add_Str = FangZuoBi::Companion(v);
  }
  void SetVit_Add(int32_t v) {
    Vit_Add = v;
    Vit_Add_Str = FangZuoBi::Companion(v);
  }
  void SetEne_Add(int32_t v) {
    Ene_Add = v;
    Ene_Add_Str = FangZuoBi::Companion(v);
  }

  /// Member-by-member equality; item and quest records compared by value.
  bool operator==(const PlayerDate& other) const;
};
