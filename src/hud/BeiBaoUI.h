#pragma once

#include <cstdint>
#include <vector>

#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"
#include "player/PlayerViews.h"

class BeiBaoGe;
class BeiBaoItem;
class ItemMiaoShuUI;
class JiaGongUI;
class NPCItemsUI;
class XiangQingUI;
class ZhuangBeiUI;
namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

/// The inventory panel: gold, free slots, the bag grid (newest first) and one side view, the
/// equipment view or the service view of the NPC at hand (the shop of NPC 2, the crafting of
/// NPC 4). Touching an item opens the item page; hovering one with the mouse (or focusing it
/// with keys or pad) shows its description beside the worn one. It registers itself as
/// Instance when created and redraws on every change the character state reports.
class BeiBaoUI : public engine::Behaviour, public IBeiBaoView, public ILanguageLabel {
 public:
  static constexpr int kGeZiShu = 80;
  static constexpr int kShopNPC = 2;
  static constexpr int kCraftNPC = 4;

  /// The registered instance, or nullptr when none exists.
  static BeiBaoUI* Instance();

  engine::Ref<engine::ui::Text> JinBiText, BeiBaoGeText, NPCNameText;
  engine::Ref<engine::ui::Button> closeButton, zhuangBeiUIButton, npcUIButton;
  engine::Ref<ZhuangBeiUI> ZhuangBei;
  engine::Ref<NPCItemsUI> NPCUI;
  engine::Ref<JiaGongUI> ShiPinJiaGongUI;
  engine::Ref<engine::Object> GeZiFuJi;
  std::vector<engine::Ref<BeiBaoGe>> GeZis;
  engine::Ref<engine::ui::ScrollRect> GeZiScroll;
  engine::Ref<XiangQingUI> XiangQingUIGO;
  /// The hover box: the item pointed at beside the worn one.
  engine::Ref<engine::Object> XuanTingGO;
  engine::Ref<ItemMiaoShuUI> XuanTingItem, XuanTingZhuangBei;

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

  bool IsOpen() const override { return GetObject().ActiveInHierarchy(); }
  /// Draws the panel: 0 the equipment view, otherwise the view of the NPC met last.
  void SetBeiBao(int32_t id);
  /// Redraws the panel with the view it shows now.
  void ShuaXinJieMian() override;
  /// The NPC tab shows the NPC's name in the language of the moment, not the one it was made in.
  /// A language switch: an open panel is drawn again (item names, affixes, labels and the
  /// item page); a shut one only relabels its tabs, the rest is drawn when it opens.
  void SetLanguageTextName() override;
  void OpenZhuangBeiUI() { SetBeiBao(0); }
  void OpenNPC() { SetBeiBao(npcUIID); }
  void CloseBeiBao();
  void OpenXiangQiangUI(const ItemPtr& item, bool isNPC);
  void CloseXiangQingUI();
  bool IsXiangQingOpen() const;

  int32_t DangQianUIID() const { return dangQianUIID; }
  int32_t NPCUIID() const { return npcUIID; }
  int RefreshCount() const { return refreshCount; }
  /// The item the hover box shows, or null.
  const ItemPtr& XuanTing() const { return xuanTing; }
  /// Shows the hover box for `item` (null hides it).
  void SetXuanTing(const ItemPtr& item);

 private:
  void Build();
  /// The hover boxes' place and height: inside the screen, their lines shrunk to fit.
  void PlaceXuanTing();
  void BuildHeader(engine::Object& frame);
  void BuildGrid(engine::Object& frame);
  void BuildSide(engine::Object& frame);
  void SetTabs();
  void SetGrid();
  void SetSide();
  /// The item view under the mouse or the keyboard focus, or nullptr.
  BeiBaoItem* Pointed() const;

  int32_t dangQianUIID = 0;
  int32_t npcUIID = 0;
  int refreshCount = 0;
  ItemPtr xuanTing;
};
