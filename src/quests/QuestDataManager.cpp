/*
 * Holds the accepted quests and the handed-in IDs, and mirrors both into the character record.
 * Init loads them; accepting, dropping and handing in change the lists, sync the record and then
 * save. Kill and gathering reports only change the shared counts and refresh the displays, without
 * saving. Status is worked out from these lists plus the player's level and class.
 */
#include "quests/QuestDataManager.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "sound/SoundPaths.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Quest.h"
#include "engine/Log.h"
#include "quests/QuestLinks.h"
#include "save/DataManager.h"

namespace {
std::unique_ptr<QuestDataManager> instance;
}

QuestDataManager& QuestDataManager::Instance() {
  if (!instance) instance = std::make_unique<QuestDataManager>();
  return *instance;
}

void QuestDataManager::ResetInstance() {
  instance.reset();
}

void QuestDataManager::Init() {
  // From here on the operations write to the real character record instead of the detached one.
  playerDate = &DataManager::Instance().GetPlayerDate();
  for (int32_t id : playerDate->QuestDatas) wanChengRenWuList.push_back(id);
  for (const QuestDataPtr& record : playerDate->DangQianQuestDatas) {
    // One quest per ID, as the record is rebuilt from the current quests.
    if (!record || IsJieShou(record->ID)) continue;
    dangQianRenWuDic.push_back(std::make_shared<QuestClass>(record));
  }
  // A separate pass after both lists are full, because a status depends on prerequisites among the
  // handed-in IDs and on the lookup of current quests.
  for (const QuestPtr& quest : dangQianRenWuDic) GetQuestZhuangTai(*quest);
  initialised = true;
  engine::Log::Info("quests ready: " + std::to_string(dangQianRenWuDic.size()) + " current, " +
                    std::to_string(wanChengRenWuList.size()) + " handed in");
}

// ---- queries ----------------------------------------------------------------------------------

QuestPtr QuestDataManager::IsJieShou(int32_t id) const {
  for (const QuestPtr& quest : dangQianRenWuDic) {
    if (quest->ID() == id) return quest;
  }
  return nullptr;
}

// Zero counts as handed in because a NeedQID of 0 means no prerequisite; IsKeJie relies on this.
bool QuestDataManager::IsWanCheng(int32_t id) const {
  return id == 0 || std::find(wanChengRenWuList.begin(), wanChengRenWuList.end(), id) !=
                        wanChengRenWuList.end();
}

bool QuestDataManager::IsKeJie(int32_t id) const {
  const tables::Quest* row = ExcelDataManager::Instance().Get<tables::Quest>(id);
  if (!row) return false;
  // The row stores the class ID plus one so that 0 can mean any class: class 2 matches a
  // NeedZhiYeID of 3.
  return questlinks::PlayerLevel() >= row->NeedLevel() && IsWanCheng(row->NeedQID()) &&
         (row->NeedZhiYeID() == 0 || row->NeedZhiYeID() == questlinks::PlayerZhiYe() + 1);
}

bool QuestDataManager::IsDaCheng(int32_t id) const {
  const QuestPtr quest = IsJieShou(id);
  return quest && quest->IsAllReached();
}

// The tests run in order of precedence: unmet requirements win over handed in, and handed in wins
// over current. What remains is keJie.
int32_t QuestDataManager::GetQuestZhuangTai(QuestClass& q) const {
  QuestZhuangTai status = QuestZhuangTai::keJie;
  if (!IsKeJie(q.ID())) {
    status = QuestZhuangTai::BukeJie;
  } else if (std::find(wanChengRenWuList.begin(), wanChengRenWuList.end(), q.ID()) !=
             wanChengRenWuList.end()) {
    status = QuestZhuangTai::WanCheng;
  } else if (const QuestPtr current = IsJieShou(q.ID())) {
    // The argument may be a separate object with the same ID and its own counts, so the accepted
    // quest's counts decide. The status goes to that quest, and q is left unchanged unless it is
    // the same object.
    status = current->IsAllReached() ? QuestZhuangTai::DaCheng : QuestZhuangTai::WeiDaCheng;
    current->SetZhuangTai(ToInt(status));
    return ToInt(status);
  }
  q.SetZhuangTai(ToInt(status));
  return ToInt(status);
}

bool QuestDataManager::IsRenWu(int32_t leiXing, int32_t id) const {
  for (const QuestPtr& quest : dangQianRenWuDic) {
    if (quest->QuestLeiXing() != leiXing) continue;
    const std::vector<QuestNeiRongClass>& neiRong = quest->QuestNeiRong();
    for (size_t i = 0; i < neiRong.size(); ++i) {
      // A full objective no longer counts, even while others in the same quest are still open.
      if (neiRong[i].ID == id && quest->Data()->JinDu[i] < neiRong[i].MuBiaoMax) return true;
    }
  }
  return false;
}

// ---- accept and hand in -----------------------------------------------------------------------

void QuestDataManager::TongBuDangQian() {
  // Rebuilds the list from shared pointers rather than copies of the counts, so later progress
  // shows in the record without another sync.
  playerDate->DangQianQuestDatas.clear();
  for (const QuestPtr& quest : dangQianRenWuDic) {
    playerDate->DangQianQuestDatas.push_back(quest->Data());
  }
}

// The checks run before any change, so a refused quest leaves the lists and the save alone. The
// limit comes first: with 15 current quests, even one already accepted gets kRenWuShuMax. ID 0 is
// always refused, since IsWanCheng is true for it.
int32_t QuestDataManager::AddRenWu(const QuestPtr& quest) {
  assert(quest);
  if (static_cast<int32_t>(dangQianRenWuDic.size()) >= RenWuMax) return kRenWuShuMax;
  if (IsJieShou(quest->ID())) {
    quest->SetZhuangTai(ToInt(QuestZhuangTai::WeiDaCheng));
    return kYiJieShou;
  }
  // A handed-in quest is done for good; accepting it again would pay its rewards twice.
  if (IsWanCheng(quest->ID())) return kYiWanCheng;
  dangQianRenWuDic.push_back(quest);
  // Even with every objective already reached: the NPCs' next status computation says so.
  quest->SetZhuangTai(ToInt(QuestZhuangTai::WeiDaCheng));
  // The record must be synced before saving, or the save would lack the new quest.
  TongBuDangQian();
  questlinks::SaveGameDate();
  questlinks::GengXinRenWuYuLian(true);
  questlinks::PlaySeSound(soundpaths::kJieRenWu);
  return kJieShou;
}

void QuestDataManager::RemoveRenWu(int32_t id) {
  auto it = std::find_if(dangQianRenWuDic.begin(), dangQianRenWuDic.end(),
                         [id](const QuestPtr& quest) { return quest->ID() == id; });
  if (it == dangQianRenWuDic.end()) return;
  dangQianRenWuDic.erase(it);
  TongBuDangQian();
  questlinks::SaveGameDate();
  questlinks::GengXinRenWuYuLian(true);
}

bool QuestDataManager::WanChengRenWu(int32_t id) {
  // Must be tested before the removal, since IsDaCheng looks only at current quests.
  if (!IsDaCheng(id)) return false;
  RemoveRenWu(id);
  wanChengRenWuList.push_back(id);
  playerDate->QuestDatas = wanChengRenWuList;
  questlinks::SaveGameDate();
  return true;
}

// ---- kills and gathering ----------------------------------------------------------------------

void QuestDataManager::AddJinDu(QuestEnum kind, int32_t id, int32_t c) {
  // A copy: the NPCs' refresh below must not see the list change under it.
  const std::vector<QuestPtr> current = dangQianRenWuDic;
  // The copied pointers also keep each quest alive until the loop ends, even if it is dropped from
  // the list meanwhile.
  for (const QuestPtr& quest : current) {
    if (quest->QuestLeiXing() != ToInt(kind)) continue;
    // True means the quest is now complete, so the NPCs' status is refreshed once for each such
    // quest.
    if (quest->AddJinDu(ToInt(kind), id, c)) questlinks::GengXinNPCZhuangTai();
  }
  // Runs once per report, even when no quest matched. It passes false here, whereas accepting and
  // removing a quest pass true.
  questlinks::GengXinRenWuYuLian(false);
}

void QuestDataManager::AddGuaiWu(int32_t id, int32_t c) {
  AddJinDu(QuestEnum::JiSha, id, c);
}

void QuestDataManager::AddCaiJi(int32_t id, int32_t c) {
  AddJinDu(QuestEnum::CaiJi, id, c);
}
