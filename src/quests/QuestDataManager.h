#pragma once

#include <cstdint>
#include <vector>

#include "quests/QuestClass.h"
#include "quests/QuestEnums.h"
#include "save/PlayerDate.h"

/// The character's quests: the current ones (accepted, not handed in) and the IDs of those
/// handed in. It decides each quest's status, counts kills and gathering towards the current
/// quests, and keeps both lists in the character record. The current quests share their
/// progress records with the character record, so counts reach the store with the next save.
class QuestDataManager {
 public:
  /// The most quests a character can hold at once.
  static constexpr int32_t RenWuMax = 15;

  /// Results of AddRenWu.
  static constexpr int32_t kJieShou = 0;      ///< accepted
  static constexpr int32_t kYiJieShou = 1;    ///< already current
  static constexpr int32_t kRenWuShuMax = 2;  ///< RenWuMax quests are current already
  static constexpr int32_t kYiWanCheng = 3;   ///< handed in already: never accepted again
  /// Results of TiJiaoRenWu.
  static constexpr int32_t kTiJiaoWanCheng = 0;  ///< handed in, every reward paid
  static constexpr int32_t kBeiBaoMax = 1;       ///< not enough free inventory entries
  static constexpr int32_t kWeiDaCheng = 2;      ///< not current, or not every objective reached

  static QuestDataManager& Instance();
  static void ResetInstance();
  QuestDataManager() = default;
  QuestDataManager(const QuestDataManager&) = delete;
  QuestDataManager& operator=(const QuestDataManager&) = delete;

  /// Takes both lists from the loaded character record (DataManager) and computes the status
  /// of every current quest. Runs once, on an empty manager.
  void Init();
  bool IsInitialised() const { return initialised; }

  /// The current quests, in the order they were accepted (or stored in the save).
  const std::vector<QuestPtr>& DangQianRenWuDic() const { return dangQianRenWuDic; }
  /// Handed-in quest IDs, in hand-in order.
  const std::vector<int32_t>& WanChengRenWuList() const { return wanChengRenWuList; }

  /// The current quest with that ID, or null.
  QuestPtr IsJieShou(int32_t id) const;
  /// True for 0 and for every handed-in quest.
  bool IsWanCheng(int32_t id) const;
  /// Whether the character meets level, prerequisite and class of quest row `id` (false when
  /// there is no such row).
  bool IsKeJie(int32_t id) const;
  /// True when quest `id` is current and every count has reached its target.
  bool IsDaCheng(int32_t id) const;
  /// Computes the status of `q` (a QuestZhuangTai value). It is stored on `q`, except for a
  /// current quest, whose status is stored on the manager's own object for that ID.
  int32_t GetQuestZhuangTai(QuestClass& q) const;
  /// Whether a current quest of kind `leiXing` still needs more of target `id` (minimap icons).
  bool IsRenWu(int32_t leiXing, int32_t id) const;

  /// Accepts `quest` (not null): kJieShou, kYiJieShou or kRenWuShuMax. Accepting saves.
  int32_t AddRenWu(const QuestPtr& quest);
  /// Drops the current quest `id` and saves.
  void RemoveRenWu(int32_t id);
  /// Marks the current, reached quest `id` handed in and saves; false (nothing changes) when
  /// it is not current or not reached.
  bool WanChengRenWu(int32_t id);

  /// A monster with ID `id` was killed `c` times.
  void AddGuaiWu(int32_t id, int32_t c);
  /// A gatherable with ID `id` was gathered `c` times.
  void AddCaiJi(int32_t id, int32_t c);

  /// Hands `quest` in and pays its rewards, all or nothing: kTiJiaoWanCheng, kBeiBaoMax (the
  /// error line says so) or kWeiDaCheng. The NPC panel calls it for a reached quest.
  int32_t TiJiaoRenWu(const QuestClass& quest);
  /// Inventory entries the item rewards of `quest` need (gold and experience need none).
  static int32_t XuYaoGeZi(const QuestClass& quest);

 private:
  /// A kill or gathering report: the current quests of kind `kind` advance.
  void AddJinDu(QuestEnum kind, int32_t id, int32_t c);
  /// Writes the progress records of the current quests into the character record.
  void TongBuDangQian();

  PlayerDate detachedRecord;  ///< what the operations see before Init
  PlayerDate* playerDate = &detachedRecord;
  std::vector<QuestPtr> dangQianRenWuDic;
  std::vector<int32_t> wanChengRenWuList;
  bool initialised = false;
};
