/*
 * Joins a quest's table row with its progress record. Both constructors end in ReadRow, which
 * fills the objectives and fits the counts to them; the progress lines, AddJinDu and IsAllReached
 * then use the same index for both lists. The record is held by shared pointer, so AddJinDu
 * changes counts in place for every other holder of it.
 */
#include "quests/QuestClass.h"

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/TextJoin.h"
#include "data/rows/Quest.h"
#include "engine/Log.h"
#include "quests/QuestEnums.h"
#include "quests/QuestLinks.h"

QuestClass::QuestClass(int32_t id_) : id(id_), data(std::make_shared<QuestData>()) {
  data->ID = id;
  ReadRow();
}

// The id member is declared before data, so it is initialised first and reads the record before
// the move empties the pointer. Swapping the two declarations would break this. A null record
// gives id 0 and a new record.
QuestClass::QuestClass(QuestDataPtr data_)
    : id(data_ ? data_->ID : 0), data(data_ ? std::move(data_) : std::make_shared<QuestData>()) {
  ReadRow();
}

std::string QuestClass::Name() const {
  return LanguageDataManager::Instance().GetQuestLanguageText("Quest_Name_" + std::to_string(id));
}

std::string QuestClass::MiaoShu() const {
  return LanguageDataManager::Instance().GetQuestLanguageText("Quest_MiaoShu_" +
                                                              std::to_string(id));
}

std::string QuestClass::MuBiaoMiaoShu() const {
  return LanguageDataManager::Instance().GetQuestLanguageText("Quest_MuBiao_" +
                                                              std::to_string(id));
}

// Appends to the objective and reward lists, so it must run once per object, after id and data are
// set. The final resize fits the counts: with two objectives, {3} becomes {3, 0} and {3, 5, 1}
// becomes {3, 5}.
void QuestClass::ReadRow() {
  const std::string number = std::to_string(id);
  const tables::Quest* row = ExcelDataManager::Instance().Get<tables::Quest>(id);
  if (row) {
    questLeiXing = row->LeiXing();
    needZhiYeID = row->NeedZhiYeID();
    needLevel = row->NeedLevel();
    needQID = row->NeedQID();
    for (const tables::NeiRongClass& n : row->NeiRong()) questNeiRong.push_back({n.id, n.c});
    for (const tables::JiangLiClass& j : row->JiangLi()) questJiangLi.push_back({j.id, j.c});
  } else {
    // A save made with other content can name a quest that is gone; it stays unavailable.
    engine::Log::Warning("quest " + number + " is not in the quest table");
  }
  // Every rule indexes the counts by objective, so they must line up.
  data->JinDu.resize(questNeiRong.size(), 0);
}

// The kind decides which text table and key prefix name the target; any kind other than JiSha and
// CaiJi is treated as an NPC.
std::string QuestClass::GetMuBiaoName(int32_t leiXing, int32_t targetID) {
  const LanguageDataManager& texts = LanguageDataManager::Instance();
  const std::string kind = texts.GetQuestLanguageText("RenWuLeiXing_" + std::to_string(leiXing));
  const std::string number = std::to_string(targetID);
  if (leiXing == ToInt(QuestEnum::JiSha)) return kind + texts.GetLanguageText("GName_" + number);
  if (leiXing == ToInt(QuestEnum::CaiJi))
    return kind + texts.GetLanguageText("CaiJiName_" + number);
  // NPC names live in the NPC text table.
  return kind + texts.GetNPCLanguageText("NPCName_" + number);
}

std::string QuestClass::JinDuLine(size_t i) const {
  const LanguageDataManager& texts = LanguageDataManager::Instance();
  if (questLeiXing == ToInt(QuestEnum::BaiFang)) {
    // A visit has nothing to count: it says whom to talk to ("Talk to {0}").
    return tables::Fill(texts.GetQuestLanguageText("Quest_BaiFang"),
                        {texts.GetNPCLanguageText("NPCName_" + std::to_string(questNeiRong[i].ID))});
  }
  return GetMuBiaoName(questLeiXing, questNeiRong[i].ID) + ": " + std::to_string(data->JinDu[i]) +
         "/" + std::to_string(questNeiRong[i].MuBiaoMax);
}

std::vector<std::string> QuestClass::JinDuMiaoShu() const {
  std::vector<std::string> lines;
  for (size_t i = 0; i < questNeiRong.size(); ++i) lines.push_back(JinDuLine(i));
  return lines;
}

bool QuestClass::IsAllReached() const {
  for (size_t i = 0; i < questNeiRong.size(); ++i) {
    if (data->JinDu[i] < questNeiRong[i].MuBiaoMax) return false;
  }
  return true;
}

// The early exit tests the stored status, not the counts, so a quest whose status was never set to
// DaCheng still passes through to the final check.
bool QuestClass::AddJinDu(int32_t leiXing, int32_t targetID, int32_t c) {
  if (leiXing != questLeiXing || zhuangTai == ToInt(QuestZhuangTai::DaCheng)) return false;
  std::vector<int32_t>& jinDu = data->JinDu;
  for (size_t i = 0; i < questNeiRong.size(); ++i) {
    const int32_t max = questNeiRong[i].MuBiaoMax;
    // There is no break after a match: two objectives with the same target both advance by the
    // full c. Full ones are skipped and show no line again.
    if (questNeiRong[i].ID != targetID || jinDu[i] >= max) continue;
    jinDu[i] += c;
    if (jinDu[i] < max) {
      questlinks::SetRenWuTiShi(JinDuLine(i));
    } else {
      // With a target of 10, a count of 8 and c = 5, the sum 13 is cut back to 10 before the line
      // is built, so it reads 10/10.
      jinDu[i] = max;
      questlinks::SetRenWuTiShi(LanguageDataManager::Instance().GetLanguageText("Text_DaCheng") +
                                "\n" + JinDuLine(i));
    }
  }
  // Checked even when nothing matched above, so the result tells whether the quest is complete,
  // not whether this call advanced it.
  const bool reached = IsAllReached();
  if (reached) zhuangTai = ToInt(QuestZhuangTai::DaCheng);
  return reached;
}
