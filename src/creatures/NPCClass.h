#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quests/QuestClass.h"

/// What an NPC does for the player; blacksmiths and jewellers offer services.
enum class NPCLeiXing : int32_t {
  PingMin = 0,  ///< ordinary townsperson
  TieJiang = 1,
  ZhuBaoShang = 2,
  KaoGuXuaJia = 3,
  ChuShi = 4,
  SiYangYuan = 5,
  JiuGuanBoss = 6,
  NvShenXiang = 7,
  GuangZhiTa = 8,
};

/// The greeting when the player arrives and the line when the player leaves.
struct YingBinYu {
  std::string startYu;
  std::string overYu;
};

/// One topic of conversation.
struct NPCHuaTi {
  std::string BiaoTi;
  std::string NeiRong;
};

/// An NPC's data from its table row and its texts in the current language.
struct NPCClass {
  /// Builds NPC `id` from the NPC table; false (and nothing built) when the row is missing.
  static std::optional<NPCClass> Make(int32_t id);
  /// Reads the name, talk, greeting and topics of NPC `NPCID` again in the current language.
  void SetTexts();

  int32_t NPCID = 0;
  std::string NPCName;
  NPCLeiXing leiXing = NPCLeiXing::PingMin;
  std::string TalkNeiRong;
  std::optional<YingBinYu> YingBin;
  std::optional<std::vector<QuestPtr>> RenWus;
  std::optional<std::vector<NPCHuaTi>> HuaTis;
  std::vector<std::string> ziYuNeiRongs;
};
