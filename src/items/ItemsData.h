#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One rolled affix of an item (persisted inside ItemsData).
struct AffixeData {
  int32_t AffID = 0;                     ///< row key in AllAffixes
  std::vector<int32_t> RandomAddConust;  ///< one roll 0..100 per magic property
  std::vector<int32_t> RandomUpConust;   ///< one roll 0..100 per magic property

  bool operator==(const AffixeData&) const = default;
};

/// The persisted record of one item: everything rolled or changed for it. Saved member by
/// member under these names. Lists and the custom name are "absent" by default; an absent
/// list and an empty one are told apart so that records read back exactly as written.
struct ItemsData {
  int32_t ItemID = 0;
  std::optional<std::string> ZiDingName;
  bool IsSuo = false;
  int32_t GuiShuID = 0;
  int32_t XiYouDu = 0;
  int32_t ShuLiang = 0;
  int32_t DefenseRandom = 0;
  int32_t NaiJiu = 0;
  int32_t KongRandom = 0;
  std::optional<std::vector<std::shared_ptr<ItemsData>>> XiangQianItemDatas;
  std::optional<std::vector<AffixeData>> AffixesDatas_JiBen;
  std::optional<std::vector<AffixeData>> AffixesDatas_Q;
  std::optional<std::vector<AffixeData>> AffixesDatas_H;
  float FuHuaTime = 0.0f;

  /// Member-by-member equality, socketed records compared by value.
  bool operator==(const ItemsData& other) const;
};

using ItemsDataPtr = std::shared_ptr<ItemsData>;
