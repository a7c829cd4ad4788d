/*
 * Compares two item records in depth, following socketed records through their pointers instead of
 * comparing addresses.
 */
#include "items/ItemsData.h"

namespace {

bool SameSockets(const std::optional<std::vector<ItemsDataPtr>>& a,
                 const std::optional<std::vector<ItemsDataPtr>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  // Sockets are compared slot by slot, so the same records in another order count as different.
  for (size_t i = 0; i < a->size(); ++i) {
    const ItemsDataPtr& x = (*a)[i];
    const ItemsDataPtr& y = (*b)[i];
    // An empty slot equals only another empty slot; testing this first keeps the dereference below
    // valid.
    if (!x || !y) {
      if (x != y) return false;
      continue;
    }
    // Recurses through ItemsData::operator==, so records socketed inside this one are compared
    // too.
    if (!(*x == *y)) return false;
  }
  return true;
}

}  // namespace

bool ItemsData::operator==(const ItemsData& o) const {
  return ItemID == o.ItemID && ZiDingName == o.ZiDingName && IsSuo == o.IsSuo &&
         GuiShuID == o.GuiShuID && XiYouDu == o.XiYouDu && ShuLiang == o.ShuLiang &&
         DefenseRandom == o.DefenseRandom && NaiJiu == o.NaiJiu && KongRandom == o.KongRandom &&
         SameSockets(XiangQianItemDatas, o.XiangQianItemDatas) &&
         AffixesDatas_JiBen == o.AffixesDatas_JiBen && AffixesDatas_Q == o.AffixesDatas_Q &&
         AffixesDatas_H == o.AffixesDatas_H && FuHuaTime == o.FuHuaTime;
}
