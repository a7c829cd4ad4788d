/*
 * Shows the current quests as rows of rich text in a list that folds under a button. Awake
 * registers the tracker and builds the widgets once; after that GengXinNeiRong gives all rows back
 * to the pool and spawns one per quest, with the text made by Entry. Opening by the button
 * rebuilds the rows, while TanChuRenWuTiShi only unfolds the list, so its caller refreshes first.
 */
#include "quests/RenWuTiShiUI.h"

#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "quests/RenWuText.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

namespace {
// Not an owner: Awake sets it and OnDestroy clears it.
RenWuTiShiUI* instance = nullptr;

constexpr float kButton = 96.0f;

// Makes the name line, then a done mark if reached, then one line per progress text. A kill quest
// with one count unfinished gives two lines, and once finished the name and the mark.
std::string Entry(const QuestClass& quest) {
  std::string entry = "<color=#ffd600>" + quest.Name() + "</color>";
  const bool visit = quest.QuestLeiXing() == ToInt(QuestEnum::BaiFang);
  // Reached as soon as every count is (a visit counts nothing: at once), before the NPCs'
  // next status computation says so.
  if (quest.ZhuangTai() == ToInt(QuestZhuangTai::DaCheng) || quest.IsAllReached()) {
    entry += "\n<color=#00ff00>" + LanguageDataManager::Instance().GetLanguageText("TS_YiDaCheng") +
             "</color>";
    // A visit counts as reached at once, so stopping here would mean its progress lines were never
    // shown.
    if (!visit) return entry;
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
  RenWuText::RegisterTemplate();
  Build();
}

void RenWuTiShiUI::OnDestroy() {
  // If a newer tracker has registered since, destroying this one must not clear it.
  if (instance == this) instance = nullptr;
}

void RenWuTiShiUI::Build() {
  engine::Object& root = GetObject();
  RectOf(root).SetSize({kWidth, 600});
  engine::ui::Button& fold = w::MakeButton(root, "TanChuButton", "", {kButton, kButton});
  RectOf(fold.GetObject()).Place({0, 1}, {0, 1}, {0, 0}, {kButton, kButton});
  engine::ui::Image& icon = w::MakeImage(fold.GetObject(), "Icon", "UI/Icon_RenWu", {60, 60});
  icon.raycastTarget = false;
  TanChuButton = engine::Ref<engine::ui::Button>(&fold);
  fold.onClick.AddListener([this] { TanChuRenWuUI(); });

  // The list hangs under the button, as tall as its rows.
  engine::ui::Image& list = w::MakeFrame(root, "TanChuUI", {kWidth, 100}, engine::ui::Skin::kPanelDark);
  // The offset is -96 - 8 = -104, which leaves a gap of 8 below the button.
  RectOf(list.GetObject()).Place({0, 1}, {0, 1}, {0, -kButton - 8}, {kWidth, 100});
  list.color = engine::Color{1, 1, 1, 0.82f};
  list.raycastTarget = false;
  auto* column = list.GetObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column->padding = {10, 10, 10, 10};
  column->spacing = 8;
  column->controlChildHeight = true;  // each row as high as its wrapped lines
  column->expandCrossAxis = true;
  auto* fit = list.GetObject().AddComponent<engine::ui::ContentSizeFitter>();
  fit->fitHeight = true;
  TanChuUI = engine::Ref<engine::Object>(&list.GetObject());
  // Rows are direct children of the foldable list, so folding hides them together without changing
  // their own active flags.
  FuJi = TanChuUI;
  list.GetObject().SetActive(false);
}

void RenWuTiShiUI::GengXinNeiRong() {
  // Old rows go back first; otherwise each refresh would add a second set of lines.
  if (engine::Object* parent = FuJi.Get()) RenWuText::YinCangAll(*parent);
  for (const QuestPtr& quest : QuestDataManager::Instance().DangQianRenWuDic()) {
    GetWenBen(Entry(*quest), kLineSize);
  }
}

void RenWuTiShiUI::TanChuRenWuTiShi() {
  // With no current quest the list keeps its state: an open one is not shut here.
  if (QuestDataManager::Instance().DangQianRenWuDic().empty()) return;
  if (engine::Object* list = TanChuUI.Get()) list->SetActive(true);
}

void RenWuTiShiUI::TanChuRenWuUI() {
  engine::Object* list = TanChuUI.Get();
  if (!list) return;
  if (list->ActiveSelf()) {
    list->SetActive(false);
    return;
  }
  list->SetActive(true);
  GengXinNeiRong();
}

bool RenWuTiShiUI::IsTanChu() const {
  const engine::Object* list = TanChuUI.Get();
  return list && list->ActiveSelf();
}

void RenWuTiShiUI::GetWenBen(const std::string& text, int32_t size) {
  engine::Object* parent = FuJi.Get();
  if (!parent) return;
  engine::Object* o = RenWuText::Spawn(RenWuText::kPool, *parent);
  if (auto* row = o ? o->GetComponent<RenWuText>() : nullptr) row->SetNeiRong(text, size);
}

std::vector<RenWuTiShiUI::Line> RenWuTiShiUI::Lines() const {
  std::vector<Line> out;
  if (const engine::Object* parent = FuJi.Get()) {
    for (const RenWuText* row : parent->GetComponentsInChildren<RenWuText>(true)) {
      // Tests the row's own flag, not the list's, so the lines are also returned while the list is
      // folded.
      if (row->GetObject().ActiveSelf()) {
        const auto* t = row->wenBenText.Get();
        out.push_back({row->NeiRong(), t ? static_cast<int32_t>(t->fontSize) : 0});
      }
    }
  }
  return out;
}
