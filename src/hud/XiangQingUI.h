#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

class BeiBaoUI;
class ItemMiaoShuUI;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Panel;
class RectTransform;
class Text;
}  // namespace engine::ui

/// The item page: the item's description beside the worn one it would replace, and the
/// actions that apply here and now (buy, use, equip, take off, replace, belt, repair,
/// decompose, sell, drop, switch the compared hand or ring). Refusals show the error line and
/// keep the page; a done action redraws the inventory and closes the page.
class XiangQingUI : public engine::Behaviour {
 public:
  static constexpr float kGaoDuMax = 1000.0f;

  /// Builds the page (hidden) under `parent`.
  static XiangQingUI& Make(engine::Object& parent, BeiBaoUI& bag);

  engine::Ref<BeiBaoUI> beiBaoUI;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::ui::RectTransform> UIRT;
  engine::Ref<ItemMiaoShuUI> ZhuangBeiXinXi;
  engine::Ref<ItemMiaoShuUI> ItemXinXi;
  engine::Ref<engine::ui::Button> AnNiuButton, FangRuButton, ZhuanHuanButton, XiuLiButton,
      FenJieButton, MaiChuButton, GouMaiButton, DiuQiButton;
  engine::Ref<engine::ui::Text> ButtonText, FangRuText, XiuLiText, MaiChuText, GouMaiText;

  void SetXinXi(const ItemPtr& item, int32_t id, bool isNPC);

  // The buttons.
  void DianJi();
  void GouMaiItem();
  void FangRuItem();
  void ZhuanHuan();
  void XiuLiItem();
  void FenJieItem();
  void MaiChuItem();
  void DiuQiItem();

  const ItemPtr& DangQianItem() const { return dangQianItem; }
  const ItemPtr& YiZhuangBei() const { return yiZhuangBei; }
  /// Whether the page shows an item of the NPC's stock.
  bool IsNPCItem() const { return isNPCItem; }
  int32_t ZhuanHuanID() const { return zhuanHuanID; }

 private:
  void SetOwnButtons(const ItemClass& item);
  /// The boxes as tall as the taller description, within the screen with the buttons below.
  void SetHeight();
  /// Key and pad focus on the first action shown, unless it is on a shown one already.
  void FocusFirstButton();
  /// The end of a done action: the inventory redrawn, the page closed.
  void Done();
  /// False (and the error line) for a locked item: "locked, cannot <what>".
  bool NotLocked(const char* what);
  /// Takes the item out of wherever the character keeps it.
  void RemoveFromPlayer(const ItemPtr& item);

  ItemPtr dangQianItem;
  ItemPtr yiZhuangBei;
  int32_t zhuanHuanID = 0;
  bool isNPCItem = false;
};
