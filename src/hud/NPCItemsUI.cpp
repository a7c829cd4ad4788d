/*
 * Builds and runs the trading page of an NPC: a grid of stock, a button that sells plain gear and
 * one that repairs worn gear. Make creates the widgets and wires the buttons, and SetUI fills the
 * grid and the price from the current NPC and PlayerManager. The two button handlers change
 * PlayerManager first and then have the bag redraw, so that the screen follows the data.
 */
#include "hud/NPCItemsUI.h"

#include <memory>
#include <string>

#include "creatures/NPC.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoItem.h"
#include "hud/BeiBaoText.h"
#include "hud/BeiBaoUI.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/TiShiManager.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

NPCItemsUI& NPCItemsUI::Make(engine::Object& parent) {
  engine::Object& o = w::Node(parent, "NPCItemsUI");
  RectOf(o).Stretch();
  auto* view = o.AddComponent<NPCItemsUI>();
  // Five cells of 120 with four gaps of 10 take 640 of the 650 width, and four rows take 510 of
  // the 520 height, which gives room for kGeZiShu cells.
  engine::Object& grid = w::Node(o, "GeZiFuJi", {5 * 130.0f, 4 * 130.0f});
  RectOf(grid).Place({0.5f, 1}, {0.5f, 1}, {0, -40}, {5 * 130.0f, 4 * 130.0f});
  auto* layout = grid.AddComponent<GridLayoutGroup>();
  layout->cellSize = {120, 120};
  layout->cellSpacing = {10, 10};
  layout->columns = 5;
  view->GeZiFuJi = Ref<engine::Object>(&grid);
  for (int i = 0; i < kGeZiShu; ++i)
    view->GeZis.emplace_back(&BeiBaoGe::Make(grid, "Ge_" + std::to_string(i), {120, 120}));

  Button& sell = w::MakeButton(o, "HuiShou", "", {300, 90});
  RectOf(sell.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {-170, 60}, {300, 90});
  BeiBaoLabel(ButtonLabel(sell), "Text_HuiShou");
  sell.onClick.AddListener([view] { view->HuiShou(); });
  view->HuiShouButton = Ref<Button>(&sell);
  Button& repair = w::MakeButton(o, "XiuLi", "", {300, 90});
  RectOf(repair.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {170, 60}, {300, 90});
  repair.onClick.AddListener([view] { view->XiuLiAllZhuangBei(); });
  view->XiuLiButton = Ref<Button>(&repair);
  view->XiuLiText = Ref<Text>(&ButtonLabel(repair));
  // The caption sits just above its button (the button's own label shows the price).
  Text& caption = w::MakeText(repair.GetObject(), "XiuLiLabel", "", 26, {300, 40});
  RectOf(caption.GetObject()).Place({0.5f, 1}, {0.5f, 0}, {0, 6}, {300, 40});
  BeiBaoLabel(caption, "Text_XiuLiAll");
  return *view;
}

void NPCItemsUI::SetUI() {
  NPC* npc = BeiBaoNPC();
  const std::vector<ItemPtr> none;
  const std::vector<ItemPtr>& stock = npc ? npc->XieDaiItemsList() : none;
  // Each cell is set on every call, so those past the end of the stock get nullptr instead of
  // keeping an earlier NPC's item. Stock beyond the grid's cells is not drawn.
  for (size_t i = 0; i < GeZis.size(); ++i) {
    if (BeiBaoGe* ge = GeZis[i].Get()) ge->SetGe(i < stock.size() ? stock[i] : nullptr, true);
  }
  const int32_t price = PlayerManager::Instance().GetAllXiuLiJiaGe();
  // With nothing to pay the button is hidden and its old label is left alone.
  if (Button* b = XiuLiButton.Get()) b->GetObject().SetActive(price > 0);
  if (Text* t = XiuLiText.Get(); t && price > 0) t->SetText(std::to_string(price));
}

void NPCItemsUI::HuiShou() {
  PlayerManager& pm = PlayerManager::Instance();
  if (pm.InventoryList().empty()) return;
  if (Button* b = HuiShouButton.Get()) b->GetObject().SetActive(false);
  // The items are collected first and removed afterwards, since removing them inside the loop
  // could change the list being walked.
  laJiList.clear();
  int32_t total = 0;
  for (const ItemPtr& item : pm.InventoryList()) {
    if (item->ItemQualityEnum() <= ItemQuality::Kong &&
        item->ItemLeiXing() <= static_cast<int32_t>(ItemLeiXing::ZuoQi) && !item->ItemIsSuo()) {
      laJiList.push_back(item);
      total += item->GetJiaGe_MaiChu();
    }
  }
  // If the sum is 0, nothing is removed and no message appears. Two items at 30 and 45 leave
  // together and bring 75.
  if (total > 0) {
    for (const ItemPtr& item : laJiList) pm.RemoveBeiBaoItem(item);
    pm.AddJinBi(total);
    if (TiShiManager* t = TiShiManager::Instance()) {
      t->SetTiShi_R(std::make_shared<ItemClass>(kJinBiItemID,
                                                static_cast<int32_t>(ItemQuality::Noraml), total),
                    total);
    }
    BeiBaoTiShi("TS_HuiShouChengGong");
    if (BeiBaoUI* bag = BeiBaoUI::Instance()) bag->ShuaXinJieMian();
  }
  if (Button* b = HuiShouButton.Get()) b->GetObject().SetActive(true);
}

void NPCItemsUI::XiuLiAllZhuangBei() {
  // The result only chooses the message; the bag and the wear warning are redrawn either way.
  if (PlayerManager::Instance().XiuLiAllZhuangBei())
    BeiBaoTiShi("TS_XiuLiWanCheng");
  else
    BeiBaoCuoWu("TS_JinBiBuZu");
  if (BeiBaoUI* bag = BeiBaoUI::Instance()) bag->ShuaXinJieMian();
  if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) hud->SetNaiJiuTiShi();
}
