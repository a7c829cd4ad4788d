#include "creatures/NPCClass.h"

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/NPC.h"

std::optional<NPCClass> NPCClass::Make(int32_t id) {
  const tables::NPC* row = ExcelDataManager::Instance().Get<tables::NPC>(id);
  if (!row) return std::nullopt;
  LanguageDataManager& text = LanguageDataManager::Instance();
  const auto npcText = [&](const std::string& key, int32_t n) {
    return text.GetNPCLanguageText(key + std::to_string(n));
  };
  NPCClass npc;
  npc.NPCID = row->ID();
  npc.leiXing = static_cast<NPCLeiXing>(row->LeiXing());
  npc.NPCName = npcText("NPCName_", id);
  npc.TalkNeiRong = npcText("NPCTalke_", id);
  if (row->DuiBai().s != 0) {
    npc.YingBin =
        YingBinYu{npcText("DaZhaoHu_", row->DuiBai().s), npcText("DaZhaoHu_", row->DuiBai().o)};
  }
  if (!row->RenWus().empty() && row->RenWus().front() != 0) {
    npc.RenWus.emplace();
    for (int32_t q : row->RenWus()) npc.RenWus->push_back(std::make_shared<QuestClass>(q));
  }
  if (!row->TalkeIDs().empty() && row->TalkeIDs().front() != 0) {
    npc.HuaTis.emplace();
    for (int32_t t : row->TalkeIDs()) {
      npc.HuaTis->push_back({npcText("HuaTi_", t), npcText("HuaTiNeiRong_", t)});
    }
  }
  return npc;
}
