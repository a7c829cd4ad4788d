/*
 * Lays out the equipment slots and fills them from PlayerManager. Make creates every cell once,
 * hidden or not later, and SetZhuangBei pushes the current items into them. The view keeps no
 * items of its own and does not watch for changes, so SetZhuangBei has to be called after
 * equipment, belt contents or pet food change.
 */
#include "hud/ZhuangBeiUI.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoItem.h"
#include "hud/BeiBaoUI.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {
constexpr float kCell = 120.0f;

// The position is the cell's centre, measured from the top centre of the view with negative y
// going down. A cell at {0, -90} therefore spans 30 to 150 units below the top edge.
Ref<BeiBaoGe> Cell(engine::Object& view, const std::string& name, engine::Vec2 at) {
  BeiBaoGe& ge = BeiBaoGe::Make(view, name, {kCell, kCell});
  RectOf(ge.GetObject()).Place({0.5f, 1}, {0.5f, 0.5f}, at, {kCell, kCell});
  return Ref<BeiBaoGe>(&ge);
}

// A null item is passed on as well, so the cell is also told when its slot has been emptied.
void Show(const Ref<BeiBaoGe>& ge, const ItemPtr& item) {
  if (BeiBaoGe* g = ge.Get()) g->SetGe(item, false);
}
}  // namespace

ZhuangBeiUI& ZhuangBeiUI::Make(engine::Object& parent, BeiBaoUI& bag) {
  engine::Object& o = w::Node(parent, "ZhuangBeiUI");
  RectOf(o).Stretch();
  auto* view = o.AddComponent<ZhuangBeiUI>();
  view->beiBaoUI = Ref<BeiBaoUI>(&bag);
  // A figure of slots: head on top, hands at the sides, rings and amulet around the body.
  view->Tou = Cell(o, "Tou", {0, -90});
  view->ShiPin = Cell(o, "ShiPin", {150, -110});
  view->YiFu = Cell(o, "YiFu", {0, -230});
  view->ZhuShou = Cell(o, "ZhuShou", {-190, -250});
  view->FuShou = Cell(o, "FuShou", {190, -250});
  view->ShouTao = Cell(o, "ShouTao", {-190, -390});
  view->YaoDai = Cell(o, "YaoDai", {0, -370});
  view->JieZhi_01 = Cell(o, "JieZhi_01", {-150, -110});
  view->JieZhi_02 = Cell(o, "JieZhi_02", {190, -390});
  view->XieZi = Cell(o, "XieZi", {0, -510});
  view->ChongWu = Cell(o, "ChongWu", {-300, -90});
  view->ZuoQi = Cell(o, "ZuoQi", {300, -90});
  view->ShiDaiItem = Cell(o, "ShiDai", {-300, -230});
  for (int i = 0; i < kYaoDaiCells; ++i) {
    // Centres the row on the view with a pitch of 130 units: the six cells run from x = -325 to x
    // = 325.
    const float x = (static_cast<float>(i) - (kYaoDaiCells - 1) * 0.5f) * (kCell + 10.0f);
    // Cells are added in index order, and SetZhuangBei relies on it to match cell i with belt item
    // i.
    view->YaoDaiItems.push_back(Cell(o, "YaoDai_" + std::to_string(i), {x, -680}));
  }
  return *view;
}

void ZhuangBeiUI::SetZhuangBei() {
  const PlayerManager& pm = PlayerManager::Instance();
  Show(ZhuShou, pm.ZhuangBei_Shou_L());
  Show(FuShou, pm.ZhuangBei_Shou_R());
  Show(Tou, pm.ZhuangBei_Tou());
  Show(YiFu, pm.ZhuangBei_YiFu());
  Show(ShouTao, pm.ZhuangBei_ShouTao());
  Show(XieZi, pm.ZhuangBei_XieZi());
  Show(YaoDai, pm.ZhuangBei_YaoDai());
  const ItemPtr& belt = pm.ZhuangBei_YaoDai();
  const std::vector<ItemPtr>& inBelt = pm.YaoDaiItemList();
  for (size_t i = 0; i < YaoDaiItems.size(); ++i) {
    BeiBaoGe* cell = YaoDaiItems[i].Get();
    if (!cell) continue;
    // No belt hides the whole row. A belt with four places shows cells 0 to 3 and hides the other
    // two; one with more than six still shows only the six built.
    const bool shown = belt && static_cast<int>(i) < belt->GeZiShu();
    cell->GetObject().SetActive(shown);
    // The item list may be shorter than the belt, so the index is tested first: with two items in
    // four places, cells 2 and 3 get null.
    if (shown) cell->SetGe(i < inBelt.size() ? inBelt[i] : nullptr, false);
  }
  Show(ShiPin, pm.ZhuangBei_ShiPin());
  Show(JieZhi_01, pm.ZhuangBei_JieZhi_L());
  Show(JieZhi_02, pm.ZhuangBei_JieZhi_R());
  Show(ZuoQi, pm.ZhuangBei_ZuoQi());
  Show(ChongWu, pm.ZhuangBei_ChongWu());
  if (BeiBaoGe* food = ShiDaiItem.Get()) {
    const bool pet = pm.ZhuangBei_ChongWu() != nullptr;
    food->GetObject().SetActive(pet);
    // While hidden the food cell is left unfilled; it is filled again on the first call that finds
    // a pet worn.
    if (pet) food->SetGe(pm.ChongWuShiDai(), false);
  }
}
