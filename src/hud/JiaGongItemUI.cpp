/*
 * Shows one crafting recipe and carries it out. Make builds an empty row that knows only its
 * recipe id; Start calls SetUI, which looks the recipe up and fills icon, name and material cells.
 * The button runs JiaGong, which makes all its checks before it changes the bag, so a refused
 * craft costs nothing. Refusals appear as error lines, a success as a toast with the item made.
 */
#include "hud/JiaGongItemUI.h"

#include <string>

#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoText.h"
#include "ui/TiShiManager.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {
std::string Icon(int32_t id) {
  return "ItemIcons/ItemIcon_" + std::to_string(id);
}

// Whether a made item of `id` needs an entry of its own in the bag (it may join a stack).
bool NeedsEntry(int32_t id) {
  // The answer is false at once unless IsMan() reports a full bag, so the search for a stack only
  // matters then.
  const PlayerManager& pm = PlayerManager::Instance();
  if (!pm.IsMan()) return false;
  const tables::Items* row = ExcelDataManager::Instance().Get<tables::Items>(id);
  // An id without a row in the item table counts as needing an entry, which makes a full bag
  // refuse it.
  if (!row) return true;
  const int32_t kind = row->LeiXing();
  if (kind != static_cast<int32_t>(ItemLeiXing::CaiLiao) &&
      kind != static_cast<int32_t>(ItemLeiXing::XiaoHaoPin))
    return true;
  // Only materials and consumables get this far. With a limit of 20, a stack of 19 of the same id
  // returns false, while one of 20 is passed over and the search goes on.
  for (const ItemPtr& item : pm.InventoryList()) {
    if (item->ItemID() == id && item->ItemConut() < item->ItemConutMax()) return false;
  }
  return true;
}
}  // namespace

void NeedCaiLiao::SetIcon(int32_t id, int32_t s) {
  if (Image* icon = iconImage.Get()) icon->path = Icon(id);
  if (Text* t = neiRongText.Get()) t->SetText(std::to_string(s));
}

void NeedCaiLiao::YinCang() {
  GetObject().SetActive(false);
}

// The listener keeps a plain pointer to the row; the button is a child of the row's own object.
JiaGongItemUI& JiaGongItemUI::Make(engine::Object& parent, int32_t jiaGongID) {
  Image& frame = w::MakeFrame(parent, "JiaGong_" + std::to_string(jiaGongID), {780, 130},
                              Skin::kPanelDark);
  engine::Object& o = frame.GetObject();
  auto* row = o.AddComponent<JiaGongItemUI>();
  row->jiaGongID = jiaGongID;
  Image& icon = w::MakeImage(o, "Icon", Skin::kSlot, {100, 100});
  RectOf(icon.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {15, 0}, {100, 100});
  row->IconImage = Ref<Image>(&icon);
  Text& name = w::MakeText(o, "Name", "", 28, {300, 40});
  name.alignment = TextAnchor::MiddleLeft;
  name.bestFit = true;
  RectOf(name.GetObject()).Place({0, 1}, {0, 1}, {130, -8}, {300, 40});
  row->NameText = Ref<Text>(&name);
  engine::Object& needs = w::Node(o, "FuJi", {420, 70});
  RectOf(needs).Place({0, 0}, {0, 0}, {130, 8}, {420, 70});
  auto* layout = needs.AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 8;
  row->FuJi = Ref<engine::Object>(&needs);
  Button& craft = w::MakeButton(o, "JiaGong", "", {190, 86});
  RectOf(craft.GetObject()).Place({1, 0.5f}, {1, 0.5f}, {-16, 0}, {190, 86});
  BeiBaoLabel(ButtonLabel(craft), "Text_JiaGong");
  craft.onClick.AddListener([row] { row->JiaGong(); });
  row->JiaGongButton = Ref<Button>(&craft);
  return *row;
}

// Can be called again: the material cells are hidden first, then reused from the front, and new
// ones are made only when they run out. After a fill with 3 materials, one with 2 reuses cells 0
// and 1 and leaves cell 2 hidden. An unknown recipe id returns early and leaves the row as it was.
void JiaGongItemUI::SetUI() {
  JiaoGongEData = ExcelDataManager::Instance().Get<tables::JiaGongData>(jiaGongID);
  if (!JiaoGongEData) return;
  if (Image* icon = IconImage.Get()) icon->path = Icon(JiaoGongEData->ItemID());
  if (Text* name = NameText.Get())
    name->SetText(BeiBaoText("ItemName_" + std::to_string(JiaoGongEData->ItemID())));
  for (const Ref<NeedCaiLiao>& need : needs) {
    if (NeedCaiLiao* n = need.Get()) n->YinCang();
  }
  engine::Object* fuJi = FuJi.Get();
  if (!fuJi) return;
  size_t i = 0;
  for (const auto& need : JiaoGongEData->Needs()) {
    // i equals the size only when every existing cell is in use, so the new cell lands at index i,
    // where the line after this block picks it up.
    if (i == needs.size()) {
      engine::Object& cell = w::Node(*fuJi, "NeedCaiLiao", {96, 66});
      auto* n = cell.AddComponent<NeedCaiLiao>();
      Image& icon = w::MakeImage(cell, "Icon", Skin::kSlot, {62, 62});
      RectOf(icon.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {62, 62});
      n->iconImage = Ref<Image>(&icon);
      Text& count = w::MakeText(cell, "ShuLiang", "", 24, {40, 40});
      count.alignment = TextAnchor::LowerLeft;
      RectOf(count.GetObject()).Place({1, 0}, {1, 0}, {0, 0}, {40, 40});
      n->neiRongText = Ref<Text>(&count);
      needs.emplace_back(n);
    }
    NeedCaiLiao& n = *needs[i++];
    n.GetObject().SetActive(true);
    n.SetIcon(need.i, need.c);
  }
}

void JiaGongItemUI::JiaGong() {
  // The recipe is null until SetUI has found it, so a press before that, or on an unknown id, ends
  // in an error line.
  if (!JiaoGongEData) {
    BeiBaoCuoWu("TS_WuXiangYing");
    return;
  }
  PlayerManager& pm = PlayerManager::Instance();
  size_t met = 0;
  // Counts the materials that are there in full: 2 met out of 3 refuses the craft. Removing must
  // wait until this count is complete, or the first materials would be gone when a later one is
  // short.
  for (const auto& need : JiaoGongEData->Needs()) met += pm.IsGou(need.i, need.c) ? 1 : 0;
  if (met < JiaoGongEData->Needs().size()) {
    BeiBaoCuoWu("TS_CaiLiaoBuZu");
    return;
  }
  // The made item needs a place: refuse before a single material is taken.
  if (NeedsEntry(JiaoGongEData->ItemID())) {
    BeiBaoCuoWu("TS_BeiBaoMax");
    return;
  }
  for (const auto& need : JiaoGongEData->Needs()) pm.RemoveBeiBaoItem(need.i, need.c);
  ItemPtr made = ItemManager::Instance().GetJiaGongItem(JiaoGongEData->ItemID());
  // Read before the bag takes the item, so the toast names the amount made whatever adding does to
  // the stack.
  const int32_t count = made->ItemConut();
  pm.AddBeiBaoItem(made);
  if (TiShiManager* t = TiShiManager::Instance()) t->SetTiShi_R(made, count);
}
