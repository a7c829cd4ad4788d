#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

/// The view of one item in a cell: icon (red when the character cannot use it), quality glow,
/// crack for low quality, count, lock mark and socket row. Pressing it opens the item page.
class BeiBaoItem : public engine::Behaviour {
 public:
  /// Builds a view under `cell`, stretched over it.
  static BeiBaoItem& Make(engine::Object& cell);

  engine::Ref<engine::Object> SuoGO;
  engine::Ref<engine::ui::Button> MyButton;
  engine::Ref<engine::ui::Text> ShuLiangText;
  engine::Ref<engine::ui::Image> GuangImage;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::Object> LieWenGO;
  engine::Ref<engine::ui::RectTransform> myRT;
  /// The socket row: one picture per socket, the set item's icon or an empty socket.
  engine::Ref<engine::Object> AoCaoKong;
  std::vector<engine::Ref<engine::ui::Image>> AoCaos;

  void SetBeiBaoItem(const ItemPtr& item, bool isNPC);
  /// The lock mark: shown for a locked item of the character's own.
  void GengXinZhuangTai();
  /// Opens the item page for this item, compared with the left hand or ring.
  void DianJi();
  void YinCang();

  const ItemPtr& DangQianItem() const { return itemClass; }
  bool IsNPCItem() const { return isNPCItem; }

 private:
  void SetAoCao();

  ItemPtr itemClass;
  bool isNPCItem = false;
};

/// One cell of a grid or an equipment slot: it makes its item view on first use and keeps it.
class BeiBaoGe : public engine::Behaviour {
 public:
  /// A slot picture of `size` under `parent` (place it afterwards) with a cell on it.
  static BeiBaoGe& Make(engine::Object& parent, const std::string& name, engine::Vec2 size);

  /// With no item, hides the view; otherwise shows `item` in it.
  void SetGe(const ItemPtr& item, bool isNPC);
  void YinCang();
  /// The view, or nullptr before the first item.
  BeiBaoItem* Item() const { return beiBaoItem.Get(); }
  /// The item shown, or null.
  ItemPtr DangQianItem() const;

 private:
  engine::Ref<BeiBaoItem> beiBaoItem;
};
