/*
 * Compares account records by value, looking through the shared item pointers, so records loaded
 * separately can be equal.
 */
#include "save/GameDate.h"

bool SameItem(const ItemsDataPtr& a, const ItemsDataPtr& b) {
  // With a null on either side, the pointers are equal only if both are null.
  if (!a || !b) return a == b;
  return *a == *b;
}

bool SameItems(const std::vector<ItemsDataPtr>& a, const std::vector<ItemsDataPtr>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameItem(a[i], b[i])) return false;
  }
  return true;
}

// A new field has to be added here by hand; a defaulted comparison would compare the item
// pointers.
bool GameDate::operator==(const GameDate& o) const {
  return IsZuoBi == o.IsZuoBi && ZhangHaoStr == o.ZhangHaoStr && MiMaStr == o.MiMaStr &&
         DataIDs == o.DataIDs && PlayerDataID == o.PlayerDataID &&
         SameItems(CangKuItems_01, o.CangKuItems_01) &&
         SameItems(CangKuItems_02, o.CangKuItems_02) &&
         SameItems(CangKuItems_03, o.CangKuItems_03) &&
         SameItems(CangKuItems_04, o.CangKuItems_04) &&
         SameItems(CangKuItems_05, o.CangKuItems_05) && GameTongJiDate == o.GameTongJiDate;
}
