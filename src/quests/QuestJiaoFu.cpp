// Handing a quest in at its NPC and paying the rewards.

#include <memory>
#include <vector>

#include "sound/SoundPaths.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "items/ItemEnums.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestLinks.h"

namespace {

bool NeedsEntry(const QuestJiangLi& jiangLi) {
  return jiangLi.ID != QuestClass::kJingYanItemID && jiangLi.ID != QuestClass::kJinBiItemID;
}

std::string Text(const char* key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

}  // namespace

int32_t QuestDataManager::XuYaoGeZi(const QuestClass& quest) {
  // An item reward takes at most one inventory entry: what does not join an existing stack
  // stays together as one new entry.
  int32_t entries = 0;
  for (const QuestJiangLi& jiangLi : quest.QuestJiangLi()) {
    if (NeedsEntry(jiangLi)) ++entries;
  }
  return entries;
}

int32_t QuestDataManager::TiJiaoRenWu(const QuestClass& quest) {
  const int32_t id = quest.ID();
  if (!IsDaCheng(id)) return kWeiDaCheng;
  if (XuYaoGeZi(quest) > questlinks::BeiBaoShengYuGe()) {
    questlinks::SetCuoWuTiShi(Text("TS_BeiBaoMax"));
    return kBeiBaoMax;
  }
  // Handing in drops the quest from the current list, which may hold the last owner of
  // `quest`: keep the rewards first.
  const std::vector<QuestJiangLi> jiangLis = quest.QuestJiangLi();
  WanChengRenWu(id);
  questlinks::PlaySeSound(soundpaths::kJiaoRenWu);
  questlinks::SetTiShi(Text("TS_RenWuWanCheng"));
  for (const QuestJiangLi& jiangLi : jiangLis) {
    auto item = std::make_shared<ItemClass>(jiangLi.ID, static_cast<int32_t>(ItemQuality::Noraml),
                                            jiangLi.JiangLiCoust);
    if (questlinks::AddBeiBaoItem(item)) {
      questlinks::SetTiShi_R(item);
    } else {
      // The room was checked above; if the inventory rules ever need more, say so loudly.
      engine::Log::Error("quest " + std::to_string(id) + ": reward " +
                         std::to_string(item->ItemID()) + " found no room in the inventory");
      questlinks::SetCuoWuTiShi(Text("TS_BeiBaoMax"));
    }
  }
  questlinks::GengXinNPCZhuangTai();
  questlinks::TongBuEXP();
  return kTiJiaoWanCheng;
}
