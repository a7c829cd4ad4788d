#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/ItemsData.h"
#include "items/MagicClass.h"

namespace tables {
class AllAffixes;
}

/// An affix of a built item: its table row, the stored rolls and the magic properties the
/// rolls give.
class AffixesClass {
 public:
  /// From a stored record; rolls nothing.
  explicit AffixesClass(const ::AffixeData& data);
  /// A fresh affix of row `id`: one roll 0-100 per property for each value.
  explicit AffixesClass(int32_t id);

  /// The row, or null when the stored ID is no longer in the table (then it has no magics).
  const tables::AllAffixes* AffExcelData() const { return affExcelData; }
  const ::AffixeData& AffixeData() const { return affixeData; }
  int32_t AffID() const { return affixeData.AffID; }
  /// One record per property, in the row's order.
  const std::vector<MagicPtr>& Magics() const { return magics; }

  /// Rebuilds the records from the row ranges and the stored rolls.
  void SetMagic();

 private:
  const tables::AllAffixes* affExcelData = nullptr;
  ::AffixeData affixeData;
  std::vector<MagicPtr> magics;
};

using AffixesPtr = std::shared_ptr<AffixesClass>;

/// A value inside a table range: min + ((max - min) * roll) * 0.01 in single precision,
/// truncated toward zero. Roll 0 gives min, roll 100 max.
int32_t AffixValue(float min, float max, int32_t roll);
