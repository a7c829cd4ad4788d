#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/ItemsData.h"
#include "save/DataXinXi.h"
#include "save/TongJiDate.h"

/// The account record, one per device. Saved under the player UID.
struct GameDate {
  bool IsZuoBi = false;  ///< set when a character record's companions did not match on load
  std::string ZhangHaoStr;
  std::string MiMaStr;
  std::vector<DataXinXi> DataIDs;
  int32_t PlayerDataID = 0;  ///< current character slot
  std::vector<ItemsDataPtr> CangKuItems_01;
  std::vector<ItemsDataPtr> CangKuItems_02;
  std::vector<ItemsDataPtr> CangKuItems_03;
  std::vector<ItemsDataPtr> CangKuItems_04;
  std::vector<ItemsDataPtr> CangKuItems_05;
  TongJiDate GameTongJiDate;

  /// Member-by-member equality, item records compared by value.
  bool operator==(const GameDate& other) const;
};

/// Item lists and slots hold shared records; these compare them by value (a null slot equals
/// only a null slot).
bool SameItem(const ItemsDataPtr& a, const ItemsDataPtr& b);
bool SameItems(const std::vector<ItemsDataPtr>& a, const std::vector<ItemsDataPtr>& b);
