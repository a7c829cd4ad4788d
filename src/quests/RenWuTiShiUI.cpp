#include "quests/RenWuTiShiUI.h"

#include "data/LanguageDataManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"

namespace {
RenWuTiShiUI* instance = nullptr;

std::string Entry(const QuestClass& quest) {
  std::string entry = "<color=#ffd600>" + quest.Name() + "</color>";
  if (quest.ZhuangTai() == ToInt(QuestZhuangTai::DaCheng)) {
    entry += "\n<color=#00ff00>" + LanguageDataManager::Instance().GetLanguageText("TS_YiDaCheng") +
             "</color>";
    return entry;
  }
  for (const std::string& line : quest.JinDuMiaoShu()) {
    entry += "\n<color=#ffffff>-" + line + "</color>";
  }
  return entry;
}

}  // namespace

RenWuTiShiUI* RenWuTiShiUI::Instance() {
  return instance;
}

void RenWuTiShiUI::Awake() {
  instance = this;
}

void RenWuTiShiUI::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RenWuTiShiUI::GengXinNeiRong() {
  lines.clear();
  for (const QuestPtr& quest : QuestDataManager::Instance().DangQianRenWuDic()) {
    GetWenBen(Entry(*quest), kLineSize);
  }
}

void RenWuTiShiUI::TanChuRenWuTiShi() {
  if (!QuestDataManager::Instance().DangQianRenWuDic().empty()) tanChu = true;
}

void RenWuTiShiUI::TanChuRenWuUI() {
  if (tanChu) {
    tanChu = false;
    return;
  }
  tanChu = true;
  GengXinNeiRong();
}

void RenWuTiShiUI::GetWenBen(const std::string& text, int32_t size) {
  lines.push_back({text, size});
}
