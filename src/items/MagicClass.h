#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/AffixesLeiXing.h"

/// One magic property: a kind, its target creature kind, how its values read and the values.
class MagicClass {
 public:
  MagicClass(int32_t zhenDuiLeiXing, AffixesLeiXing affLeiXing, std::string upLeiXing,
             std::string jieGouLeiXing, int32_t addConust, int32_t upConust, float chiXuTime,
             int32_t skillID);
  MagicClass(const MagicClass& other) = default;
  MagicClass& operator=(const MagicClass& other) = default;

  int32_t ZhenDuiLeiXing() const { return zhenDuiLeiXing; }
  AffixesLeiXing AffLeiXing() const { return affLeiXing; }
  const std::string& UpLeiXing() const { return upLeiXing; }
  const std::string& JieGouLeiXiang() const { return jieGouLeiXing; }
  int32_t AddConust() const { return addConust; }
  int32_t UpConust() const { return upConust; }
  float ChiXuTime() const { return chiXuTime; }
  int32_t SkillID() const { return skillID; }

  /// The value the durability and stat rules count for most kinds: both values together.
  int32_t Sum() const { return addConust + upConust; }

  /// Adds the other record's values and duration when target and kind are the same; the
  /// strings and the skill stay this record's. False (and nothing changed) otherwise.
  bool AddMagic(const MagicClass& other);
  /// The same test; subtracts instead.
  bool RemoveMagic(const MagicClass& other);

 private:
  int32_t zhenDuiLeiXing;
  AffixesLeiXing affLeiXing;
  std::string upLeiXing;
  std::string jieGouLeiXing;
  int32_t addConust;
  int32_t upConust;
  float chiXuTime;
  int32_t skillID;
};

using MagicPtr = std::shared_ptr<MagicClass>;

/// A magic table: one record per kind, kept in the order the kinds were first inserted
/// (descriptions list them in that order). Holds the records themselves, not copies, so a
/// merge also changes what the affix that brought the record shows.
class MagicDic {
 public:
  /// The record of that kind, or null.
  MagicClass* Get(AffixesLeiXing kind) const;
  /// Both values of that kind's record together, 0 without one.
  int32_t SumOf(AffixesLeiXing kind) const;
  /// Merges `m` into the record of its kind, or stores `m` itself when the kind is new.
  void Merge(const MagicPtr& m);
  void Clear() { entries.clear(); }

  size_t Count() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  /// Records in insertion order.
  const std::vector<std::pair<AffixesLeiXing, MagicPtr>>& Entries() const { return entries; }

 private:
  // A handful of kinds per item: a flat list beats a hash map here.
  std::vector<std::pair<AffixesLeiXing, MagicPtr>> entries;
};
