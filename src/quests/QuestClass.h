#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/QuestData.h"

/// One objective: reach `MuBiaoMax` of target `ID` (read by the quest's objective kind).
struct QuestNeiRongClass {
  int32_t ID = 0;
  int32_t MuBiaoMax = 0;
};

/// One reward: item `ID` (998 experience, 999 gold) in the amount `JiangLiCoust`.
struct QuestJiangLi {
  int32_t ID = 0;
  int32_t JiangLiCoust = 0;
};

class QuestClass;
using QuestPtr = std::shared_ptr<QuestClass>;

/// A quest as the game uses it: its table row, its texts (looked up when shown), and its
/// progress record. The record is the very object that sits in the character record, so a
/// count changed here is what the next save writes.
class QuestClass {
 public:
  static constexpr int32_t kJingYanItemID = 998;  ///< reward item that stands for experience
  static constexpr int32_t kJinBiItemID = 999;    ///< reward item that stands for gold

  /// A quest from table row `id` with fresh progress (one 0 per objective). NPCs build these.
  explicit QuestClass(int32_t id);
  /// A quest from the row `data->ID` that keeps `data` and its counts (loading a save). A count
  /// list that no longer matches the row's objectives is fitted to them: missing counts start
  /// at 0, counts for objectives that are gone are dropped.
  explicit QuestClass(QuestDataPtr data);

  // The progress record is shared with the save; a copy would alias it.
  QuestClass(const QuestClass&) = delete;
  QuestClass& operator=(const QuestClass&) = delete;

  int32_t ID() const { return id; }
  // The texts are looked up each time they are asked for, in the language of that moment, so
  // a panel drawn after a language switch shows the new one.
  std::string Name() const;
  std::string MiaoShu() const;
  std::string MuBiaoMiaoShu() const;
  /// One progress line per objective ("<target>: 3/10"; a visit: "talk to <NPC>").
  std::vector<std::string> JinDuMiaoShu() const;
  /// The objective kind (a QuestEnum value), one for all objectives.
  int32_t QuestLeiXing() const { return questLeiXing; }
  /// 0 for any class, else the class ID plus one.
  int32_t NeedZhiYeID() const { return needZhiYeID; }
  int32_t NeedLevel() const { return needLevel; }
  /// The quest that must have been handed in first; 0 for none.
  int32_t NeedQID() const { return needQID; }
  /// The status last computed (a QuestZhuangTai value); 0 after construction.
  int32_t ZhuangTai() const { return zhuangTai; }
  const std::vector<QuestNeiRongClass>& QuestNeiRong() const { return questNeiRong; }
  const std::vector<::QuestJiangLi>& QuestJiangLi() const { return questJiangLi; }
  const QuestDataPtr& Data() const { return data; }

  void SetZhuangTai(int32_t z) { zhuangTai = z; }

  /// `c` more of target `id` for objectives of kind `leiXing`: every matching objective below
  /// its target advances (capped at the target) and shows the quest progress line. Nothing
  /// happens for another kind or once the quest is reached. True when this call finds every
  /// objective reached; the quest is then DaCheng.
  bool AddJinDu(int32_t leiXing, int32_t id, int32_t c);
  /// True when every count has reached its target (also for a quest without objectives).
  bool IsAllReached() const;

  /// The display name of an objective target: the kind's word followed directly by the
  /// monster, gatherable or NPC name.
  static std::string GetMuBiaoName(int32_t leiXing, int32_t id);

 private:
  void ReadRow();
  std::string JinDuLine(size_t i) const;

  int32_t id;
  int32_t questLeiXing = 0;
  int32_t needZhiYeID = 0;
  int32_t needLevel = 0;
  int32_t needQID = 0;
  int32_t zhuangTai = 0;
  std::vector<QuestNeiRongClass> questNeiRong;
  std::vector<::QuestJiangLi> questJiangLi;
  QuestDataPtr data;
};
