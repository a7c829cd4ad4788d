/*
 * Fills one list with pooled rows for three kinds of page: an NPC, a quest or a topic. Each SetUI
 * overload sets the bottom buttons, records the page kind in uiZhuangTai, gives the old rows back
 * and adds new ones. SetFuJiShown(true) comes last and fits the page to the buttons, so these have
 * to be set before it. Row presses lead back into SetUI, while the bottom buttons act on
 * uiZhuangTai and chaKanDeRenWu. A language switch redraws the current page from the same state.
 */
#include "dialogue/JiaoHuUI.h"

#include "creatures/NPC.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "quests/RenWuText.h"
#include "ui/GameUIManager.h"
#include "dialogue/HuaTiButton.h"
#include "dialogue/RenWuButton.h"
#include "dialogue/RenWuJiangLi.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

JiaoHuUI* instance = nullptr;

LanguageDataManager& Texts() {
  return LanguageDataManager::Instance();
}

// False for a null quest, so callers can test a status without a null check of their own.
bool Is(const QuestPtr& q, QuestZhuangTai z) {
  return q && q->ZhuangTai() == ToInt(z);
}

}  // namespace

JiaoHuUI* JiaoHuUI::Instance() {
  return instance;
}

void JiaoHuUI::Awake() {
  instance = this;
  // Templates and widgets must exist before the shell receives the callback, because SetUI works
  // on them.
  RegisterTemplates();
  Build();
  if (GameUIManager* shell = GameUIManager::Instance()) {
    shell->SetJiaoHuUI(GetObject(), [this](NPC* npc) { SetUI(npc); });
  }
}

void JiaoHuUI::OnDestroy() {
  // Only the registered panel clears the pointer, so destroying an older panel leaves a newer one
  // registered.
  if (instance == this) instance = nullptr;
}

bool JiaoHuUI::IsShown() const {
  return GetObject().ActiveInHierarchy();
}

// ---- pages ---------------------------------------------------------------------------------

void JiaoHuUI::SetUI(NPC* npc) {
  chaKanDeRenWu.reset();
  ShowButton(Button_L.Get(), nullptr, {});
  ShowButton(Button_R.Get(), nullptr, {});
  SetFuJiShown(false);
  uiZhuangTai = kZhuYe;
  YinCangAll();
  // A null npc keeps the last one, so the panel can return to its main page without knowing whose
  // it is.
  if (npc && npc != npcData.Get()) npcData = engine::Ref<NPC>(npc);
  NPC* shown = npcData.Get();
  // Without an NPC or its data the panel stays empty: the old rows are already gone and the list
  // remains hidden.
  if (!shown || !shown->NPCClass()) return;
  const ::NPCClass& data = *shown->NPCClass();
  if (engine::ui::Text* title = BiaoTiText.Get()) title->SetText(data.NPCName);
  GetWenBen(data.TalkNeiRong, kNeiRong);

  QuestDataManager& quests = QuestDataManager::Instance();
  std::vector<QuestPtr> weiWan, keJie;
  if (data.RenWus) {
    for (const QuestPtr& q : *data.RenWus) {
      // For an accepted quest the character's own record is listed, not the NPC's, since that one
      // carries the progress. GetQuestZhuangTai is called before listing because the row picks its
      // picture from the quest's ZhuangTai(). Quests that are neither accepted nor keJie are left
      // out.
      if (QuestPtr current = quests.IsJieShou(q->ID())) {
        quests.GetQuestZhuangTai(*current);
        weiWan.push_back(current);
      } else if (quests.GetQuestZhuangTai(*q) == ToInt(QuestZhuangTai::keJie)) {
        keJie.push_back(q);
      }
    }
  }
  // An empty list adds nothing, not even the blank line or the heading.
  auto section = [&](const std::string& heading, const std::vector<QuestPtr>& list) {
    if (list.empty()) return;
    GetWenBen(" ", kKongHang);
    GetWenBen(heading, kBiaoTi);
    for (const QuestPtr& q : list) GetRenWuButton(q);
  };
  section(Texts().GetQuestLanguageText("BiaoTi_WeiWan"), weiWan);
  section(Texts().GetQuestLanguageText("BiaoTi_KeJie"), keJie);
  if (data.HuaTis && !data.HuaTis->empty()) {
    GetWenBen(" ", kKongHang);
    GetWenBen(Texts().GetQuestLanguageText("BiaoTi_HuaTi"), kBiaoTi);
    for (const NPCHuaTi& h : *data.HuaTis) GetHuaTiButton(h);
  }
  SetFuJiShown(true);
}

void JiaoHuUI::SetUI(QuestPtr quest) {
  // Taken by value: the row that asked is given back (and forgets its quest) below.
  if (!quest) return;
  // Kept for DianJi_R, which acts on this quest, and for a redraw after a language switch.
  chaKanDeRenWu = quest;
  // WeiDaCheng shows Text_FanHui alone, DaCheng shows Text_FanHui and Text_WanChengRenWu, and
  // keJie shows Text_JuJue and Text_JieShou. Whatever its label, the left button only returns to
  // the main page, so declining changes no quest.
  const bool current = Is(quest, QuestZhuangTai::WeiDaCheng) || Is(quest, QuestZhuangTai::DaCheng);
  ShowButton(Button_L.Get(), ButtonText_L.Get(),
             Texts().GetLanguageText(current ? "Text_FanHui" : "Text_JuJue"));
  if (Is(quest, QuestZhuangTai::WeiDaCheng)) {
    ShowButton(Button_R.Get(), nullptr, {});
  } else {
    ShowButton(Button_R.Get(), ButtonText_R.Get(),
               Is(quest, QuestZhuangTai::DaCheng) ? Texts().GetLanguageText("Text_WanChengRenWu")
                                                   : Texts().GetLanguageText("Text_JieShou"));
  }
  SetFuJiShown(false);
  uiZhuangTai = kRenWuYe;
  YinCangAll();
  if (engine::ui::Text* title = BiaoTiText.Get()) title->SetText(quest->Name());
  GetWenBen(quest->MiaoShu(), kNeiRong);
  GetWenBen(" ", kKongHang);
  GetWenBen(Texts().GetQuestLanguageText("BiaoTi_MuBiao"), kBiaoTi);
  GetWenBen(quest->MuBiaoMiaoShu(), kNeiRong);
  for (const std::string& line : quest->JinDuMiaoShu()) GetWenBen(line, kNeiRong);
  GetWenBen(" ", kKongHang);
  GetWenBen(Texts().GetQuestLanguageText("BiaoTi_JiangLi"), kBiaoTi);
  GetJiangLi(quest->QuestJiangLi());
  SetFuJiShown(true);
}

// The topic is taken by value because YinCangAll gives back the pressed button, whose YinCang
// resets the copy it passed in.
void JiaoHuUI::SetUI(NPCHuaTi huaTi) {
  ShowButton(Button_L.Get(), ButtonText_L.Get(), Texts().GetLanguageText("Text_FanHui"));
  ShowButton(Button_R.Get(), nullptr, {});
  uiZhuangTai = kHuaTiYe;
  YinCangAll();
  NPC* npc = npcData.Get();
  if (npc && npc->NPCClass() && npc->NPCClass()->HuaTis) {
    const std::vector<NPCHuaTi>& all = *npc->NPCClass()->HuaTis;
    // The position is remembered, not the text, because a language switch changes the titles; the
    // index then finds the same topic in the new language.
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].BiaoTi == huaTi.BiaoTi) huaTiIndex = i;
    }
  }
  if (engine::ui::Text* title = BiaoTiText.Get()) {
    title->SetText(npc && npc->NPCClass() ? npc->NPCClass()->NPCName : std::string());
  }
  GetWenBen(huaTi.NeiRong, kNeiRong);
  SetFuJiShown(true);
}

void JiaoHuUI::SetLanguageTextName() {
  if (!IsShown()) return;  // the next opening fills it in the language of then
  NPC* npc = npcData.Get();
  if (npc) npc->SetLanguageTextName();  // its texts first, whichever is relabelled first
  if (uiZhuangTai == kRenWuYe && chaKanDeRenWu) {
    SetUI(chaKanDeRenWu);
  } else if (uiZhuangTai == kHuaTiYe && npc && npc->NPCClass() && npc->NPCClass()->HuaTis &&
             huaTiIndex < npc->NPCClass()->HuaTis->size()) {
    SetUI((*npc->NPCClass()->HuaTis)[huaTiIndex]);
  } else {
    // Also reached when the remembered topic index no longer fits the NPC's list.
    SetUI(npc);
  }
}

// ---- buttons -------------------------------------------------------------------------------

void JiaoHuUI::DianJi_L() {
  if (uiZhuangTai == kRenWuYe || uiZhuangTai == kHuaTiYe) SetUI(npcData.Get());
}

void JiaoHuUI::DianJi_R() {
  // A copy of its own, because the SetUI call at the end resets chaKanDeRenWu.
  const QuestPtr quest = chaKanDeRenWu;
  if (Is(quest, QuestZhuangTai::keJie)) {
    JieShou();
  } else if (Is(quest, QuestZhuangTai::DaCheng)) {
    // Refused for a full bag (the error line says so), or paid in full.
    QuestDataManager::Instance().TiJiaoRenWu(*quest);
  }
  // Runs whatever the outcome, so the main page lists the quests with their new statuses.
  SetUI(npcData.Get());
}

void JiaoHuUI::JieShou() {
  TiShiManager* tiShi = TiShiManager::Instance();
  // The quest is added even when there is no TiShiManager; only the message is then missing.
  const int32_t result = QuestDataManager::Instance().AddRenWu(chaKanDeRenWu);
  if (result == QuestDataManager::kRenWuShuMax) {
    if (tiShi) tiShi->SetCuoWuTiShi(Texts().GetLanguageText("TS_RenWuMax"));
  } else if (result == QuestDataManager::kYiJieShou) {
    if (tiShi) tiShi->SetCuoWuTiShi(Texts().GetLanguageText("TS_RenWuCunZai"));
  } else if (result == QuestDataManager::kJieShou) {
    if (tiShi) tiShi->SetTiShi(Texts().GetLanguageText("TS_RenWuJieShou"));
    // Only a successful accept changes what the map has to show, so the refused cases skip these
    // updates.
    if (ChangJingManager* map = ChangJingManager::Instance()) {
      map->GengXinNPCZhuangTai();
      map->GengXinGuaiWuZhuangTai();
      map->GengXinCaijiWuZhuangTai();
    }
  }
}

void JiaoHuUI::CloseUI() {
  chaKanDeRenWu.reset();
  if (GameUIManager* shell = GameUIManager::Instance()) {
    shell->OpenCloseJiaoHuUI(false, nullptr);
  } else {
    GetObject().SetActive(false);
  }
}

// A null label means hide, and text is then ignored.
void JiaoHuUI::ShowButton(engine::ui::Button* b, engine::ui::Text* label, const std::string& text) {
  if (!b) return;
  b->GetObject().SetActive(label != nullptr);
  if (label) label->SetText(text);
}

void JiaoHuUI::SetFuJiShown(bool b) {
  if (engine::Object* list = FuJi.Get()) list->SetActive(b);
  // Fitting is needed only when the list appears, after the page has settled its buttons.
  if (b) FitPage();
}

// ---- rows ----------------------------------------------------------------------------------

namespace {

// A row of `pool` at the end of the list, as its own kind.
template <class Row>
Row* AddRow(const engine::Ref<engine::Object>& fuJi, const char* pool) {
  // Null if there is no list, the spawn fails or the object lacks a Row component; the callers
  // then skip filling it and return null.
  engine::Object* list = fuJi.Get();
  engine::Object* o = list ? RenWuText::Spawn(pool, *list) : nullptr;
  return o ? o->GetComponent<Row>() : nullptr;
}

}  // namespace

RenWuText* JiaoHuUI::GetWenBen(const std::string& text, int32_t size) {
  auto* row = AddRow<RenWuText>(FuJi, RenWuText::kPool);
  if (row) row->SetNeiRong(text, size);
  return row;
}

RenWuButton* JiaoHuUI::GetRenWuButton(const QuestPtr& q) {
  auto* row = AddRow<RenWuButton>(FuJi, RenWuButton::kPool);
  if (row) row->SetButton(q);
  return row;
}

HuaTiButton* JiaoHuUI::GetHuaTiButton(const NPCHuaTi& h) {
  auto* row = AddRow<HuaTiButton>(FuJi, HuaTiButton::kPool);
  if (row) row->SetButton(h);
  return row;
}

RenWuJiangLi* JiaoHuUI::GetJiangLi(const std::vector<QuestJiangLi>& jiangLis) {
  auto* row = AddRow<RenWuJiangLi>(FuJi, RenWuJiangLi::kPool);
  if (row) row->SetJiangLi(jiangLis);
  return row;
}

void JiaoHuUI::YinCangAll() {
  if (engine::Object* fuJi = FuJi.Get()) RenWuText::YinCangAll(*fuJi);
}

std::vector<RenWuText*> JiaoHuUI::Rows() const {
  std::vector<RenWuText*> rows;
  if (const engine::Object* fuJi = FuJi.Get()) {
    for (engine::Object* child : fuJi->Children()) {
      // Goes by the row's own flag: inactive children are skipped, yet rows still count while the
      // list itself is hidden.
      if (auto* row = child->GetComponent<RenWuText>(); row && child->ActiveSelf()) rows.push_back(row);
    }
  }
  return rows;
}

std::vector<std::string> JiaoHuUI::NeiRong() const {
  std::vector<std::string> texts;
  for (RenWuText* row : Rows()) texts.push_back(row->NeiRong());
  return texts;
}
