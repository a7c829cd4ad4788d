/*
 * Fills a row of socket pictures from an item, showing as many slots as it has sockets and hiding
 * the rest.
 */
#include "creatures/AoCaos.h"

#include "engine/Object.h"
#include "engine/Sprite.h"

void AoCaoUI::SetAoCao(const ItemPtr& item) {
  engine::Sprite* icon = IconImage.Get();
  if (!icon) return;
  if (item) icon->SetPath(item->ItemSprite());
  icon->GetObject().SetActive(item != nullptr);
}

void AoCaos::SetAoCao(const ItemPtr& item) {
  if (!item) return;
  const int32_t sockets = item->KongConst();
  if (sockets <= 0) return;
  const std::optional<std::vector<ItemPtr>> set = item->XiangQianItems();
  for (size_t i = 0; i < AllAoCao.size(); ++i) {
    AoCaoUI* slot = AllAoCao[i].Get();
    if (!slot) continue;
    const bool used = static_cast<int32_t>(i) < sockets;
    slot->GetObject().SetActive(used);
    if (!used) continue;
    // The list may be absent or shorter than the socket count: with 3 sockets and 1 entry, slots 1
    // and 2 show no icon.
    slot->SetAoCao(set && i < set->size() ? (*set)[i] : nullptr);
  }
}
