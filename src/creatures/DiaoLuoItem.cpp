#include "creatures/DiaoLuoItem.h"

void DiaoLuoItem::SetItem(ItemPtr newItem, bool thrown) {
  item = std::move(newItem);
  isDiu = thrown;
}
