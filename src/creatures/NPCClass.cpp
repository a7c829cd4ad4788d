/*
 * Combines an NPC's table row with the texts of the current language. Make sets the id, type and
 * quests and has SetTexts fill in the texts; SetTexts finds the row again through NPCID, so it can
 * be repeated alone after a language change.
 */
#include "creatures/NPCClass.h"

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/NPC.h"

std::optional<NPCClass> NPCClass::Make(int32_t id) {
  const tables::NPC* row = ExcelDataManager::Instance().Get<tables::NPC>(id);
  if (!row) return std::nullopt;
  NPCClass npc;
  npc.NPCID = row->ID();
  npc.leiXing = static_cast<NPCLeiXing>(row->LeiXing());
  npc.SetTexts();
  // A list starting with 0 counts as no quests and leaves RenWus empty: {0} gives none, {3, 5}
  // gives two.
  if (!row->RenWus().empty() && row->RenWus().front() != 0) {
    npc.RenWus.emplace();
    for (int32_t q : row->RenWus()) npc.RenWus->push_back(std::make_shared<QuestClass>(q));
  }
  return npc;
}

void NPCClass::SetTexts() {
  const tables::NPC* row = ExcelDataManager::Instance().Get<tables::NPC>(NPCID);
  if (!row) return;
  LanguageDataManager& text = LanguageDataManager::Instance();
  const auto npcText = [&](const std::string& key, int32_t n) {
    return text.GetNPCLanguageText(key + std::to_string(n));
  };
  NPCName = npcText("NPCName_", NPCID);
  TalkNeiRong = npcText("NPCTalke_", NPCID);
  // Cleared first, so a row without a greeting does not keep an old one.
  YingBin.reset();
  if (row->DuiBai().s != 0) {
    YingBin =
        YingBinYu{npcText("DaZhaoHu_", row->DuiBai().s), npcText("DaZhaoHu_", row->DuiBai().o)};
  }
  HuaTis.reset();
  if (!row->TalkeIDs().empty() && row->TalkeIDs().front() != 0) {
    HuaTis.emplace();
    for (int32_t t : row->TalkeIDs()) {
      HuaTis->push_back({npcText("HuaTi_", t), npcText("HuaTiNeiRong_", t)});
    }
  }
}
