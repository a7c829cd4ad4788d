#pragma once

#include <cstdint>
#include <string>

#include "items/ItemMiaoShu.h"

class MagicClass;

/// The item description for the current character: every line of an item's text, with the
/// colour tags of the UI text widgets, and whether the character can use the item now.
/// PlayerManager installs it when the character state is built.
class PlayerItemMiaoShu : public ItemMiaoShuBuilder {
 public:
  ItemMiaoShu Build(const ItemClass& item) const override;

  /// One magic property line, for the character's level.
  static std::string GetAffNeiRong(const MagicClass& magic);
  /// The same for a given character level.
  static std::string GetAffNeiRong(const MagicClass& magic, int32_t level);

  /// A float in the general format: up to seven significant digits, no trailing zeros.
  static std::string FormatFloat(float f);
  /// A float with exactly two decimals (the pattern "0.00").
  static std::string FormatFloat2(float f);
};
