/*
 * Gives an item's display data through the installed builder, or through a static default when
 * none is installed. Only a raw pointer is kept, so an installed builder must stay alive until it
 * is replaced.
 */
#include "items/ItemMiaoShu.h"

#include "items/ItemClass.h"
#include "items/ItemTables.h"

namespace {

const ItemMiaoShuBuilder defaultBuilder;
const ItemMiaoShuBuilder* installed = nullptr;

}  // namespace

ItemMiaoShu ItemMiaoShuBuilder::Build(const ItemClass& item) const {
  ItemMiaoShu out;
  SetNameAndSprite(item, out);
  return out;
}

const ItemMiaoShuBuilder& ItemMiaoShuBuilder::Current() {
  return installed ? *installed : defaultBuilder;
}

void ItemMiaoShuBuilder::Install(const ItemMiaoShuBuilder* builder) {
  installed = builder;
}

void ItemMiaoShuBuilder::SetNameAndSprite(const ItemClass& item, ItemMiaoShu& out) {
  const bool hatched =
      item.ItemLeiXing() == static_cast<int32_t>(ItemLeiXing::ChongWu) && item.IsFuHua();
  std::string id = std::to_string(item.ItemID());
  // Name and icon share this suffix, so a hatched item 5 needs both a text "ItemName_5_1" and an
  // icon "ItemIcon_5_1".
  if (hatched) id += "_1";
  out.itemName = itemtables::Text("ItemName_" + id);
  out.itemSprite = "ItemIcons/ItemIcon_" + id;
}
