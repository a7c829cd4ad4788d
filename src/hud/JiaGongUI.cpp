/*
 * Lists the crafting recipes and breaks down the better items of the bag in one press. SetUI fills
 * the list the first time the view is shown, and each row then looks after itself. YiJianFenJie
 * collects the items, turns their qualities into a total, and swaps them for stacks of one
 * material sized by FenJieShuLiang.
 */
#include "hud/JiaGongUI.h"

#include <algorithm>
#include <memory>

#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoText.h"
#include "hud/BeiBaoUI.h"
#include "hud/JiaGongItemUI.h"
#include "ui/TiShiManager.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

JiaGongUI& JiaGongUI::Make(engine::Object& parent) {
  engine::Object& o = w::Node(parent, "JiaGongUI");
  RectOf(o).Stretch();
  auto* view = o.AddComponent<JiaGongUI>();
  ScrollRect& list = w::MakeScrollList(o, "JiaGongList", {800, 700}, 10);
  RectOf(list.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {800, 700});
  view->FuJi = Ref<engine::Object>(&list.content.Get()->GetObject());
  Button& all = w::MakeButton(o, "YiJianFenJie", "", {360, 90});
  RectOf(all.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 60}, {360, 90});
  BeiBaoLabel(ButtonLabel(all), "Text_YiJianFenJie");
  all.onClick.AddListener([view] { view->YiJianFenJie(); });
  view->YiJianFenJieButton = Ref<Button>(&all);
  return *view;
}

// Rows are made once; later calls return at the first test. The stable sort keeps recipes of equal
// level in table order.
void JiaGongUI::SetUI() {
  engine::Object* parent = FuJi.Get();
  if (!rows.empty() || !parent) return;
  std::vector<const tables::JiaGongData*> recipes;
  for (const tables::JiaGongData& r : ExcelDataManager::Instance().GetList<tables::JiaGongData>())
    recipes.push_back(&r);
  std::stable_sort(recipes.begin(), recipes.end(),
                   [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
  for (const tables::JiaGongData* r : recipes)
    rows.emplace_back(&JiaGongItemUI::Make(*parent, r->ID()));
}

// Splits total into full stacks and a rest: 25 with a limit of 10 gives 10, 10, 5, and 20 gives
// 10, 10 without an empty third. A limit of 0 or less means one stack, and a total of 0 or less
// means none.
std::vector<int32_t> JiaGongUI::FenJieShuLiang(int32_t total, int32_t max) {
  if (total <= 0) return {};
  if (max <= 0 || total <= max) return {total};
  std::vector<int32_t> stacks(static_cast<size_t>(total / max), max);
  if (total % max >= 1) stacks.push_back(total % max);
  return stacks;
}

void JiaGongUI::YiJianFenJie() {
  PlayerManager& pm = PlayerManager::Instance();
  if (pm.InventoryList().empty()) return;
  if (Button* b = YiJianFenJieButton.Get()) b->GetObject().SetActive(false);
  fenJieList.clear();
  int32_t total = 0;
  // The items are only collected here and removed in a second loop, because removing them now
  // would change the list being walked. Locked items, ChongWu and ZuoQi are kept whatever their
  // quality.
  for (const ItemPtr& item : pm.InventoryList()) {
    const int32_t kind = item->ItemLeiXing();
    if (item->ItemQualityEnum() >= ItemQuality::Magic &&
        kind != static_cast<int32_t>(ItemLeiXing::ChongWu) &&
        kind != static_cast<int32_t>(ItemLeiXing::ZuoQi) && !item->ItemIsSuo()) {
      fenJieList.push_back(item);
      total += static_cast<int32_t>(item->ItemQualityEnum()) - 3;
    }
  }
  // With a total of 0 nothing is removed and no message appears.
  if (total > 0) {
    for (const ItemPtr& item : fenJieList) pm.RemoveBeiBaoItem(item);
    const tables::Items* row = ExcelDataManager::Instance().Get<tables::Items>(kFenJieItemID);
    // Without a table row the limit is the total itself, which yields a single stack.
    for (int32_t count : FenJieShuLiang(total, row ? row->CounstMax() : total)) {
      auto made =
          std::make_shared<ItemClass>(kFenJieItemID, static_cast<int32_t>(ItemQuality::Noraml), count);
      pm.AddBeiBaoItem(made);
      if (TiShiManager* t = TiShiManager::Instance()) t->SetTiShi_R(made, count);
    }
    BeiBaoTiShi("TS_YiJianFenJieWanCheng");
    if (BeiBaoUI* bag = BeiBaoUI::Instance()) bag->ShuaXinJieMian();
  }
  if (Button* b = YiJianFenJieButton.Get()) b->GetObject().SetActive(true);
}
