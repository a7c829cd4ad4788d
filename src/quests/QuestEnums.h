#pragma once

#include <cstdint>

/// What a quest's objectives count. Tables and other parts of the game use the numbers.
enum class QuestEnum : int32_t {
  JiSha = 0,    ///< kill: the target is a monster ID
  CaiJi = 1,    ///< gather: the target is a gatherable ID
  BaiFang = 2,  ///< visit: the target is an NPC ID
  HuSong = 3,   ///< escort: the target is an NPC ID
};

/// Where a quest stands for the current character. NPC markers index their pictures by it.
enum class QuestZhuangTai : int32_t {
  BukeJie = 0,     ///< not available to this character now
  keJie = 1,       ///< available, not accepted
  WeiDaCheng = 2,  ///< accepted, objectives not all reached
  DaCheng = 3,     ///< accepted, every objective reached, not handed in
  WanCheng = 4,    ///< handed in
};

/// Main line or side line; nothing in the rules depends on it.
enum class QuestLeiXing : int32_t {
  ZhuXian = 0,
  ZhiXian = 1,
};

constexpr int32_t ToInt(QuestEnum e) {
  return static_cast<int32_t>(e);
}
constexpr int32_t ToInt(QuestZhuangTai z) {
  return static_cast<int32_t>(z);
}
