#pragma once

#include <string>
#include <vector>

class ItemClass;

/// What an item shows: its name, the resource path of its icon, its description lines and
/// whether the character can use it now.
struct ItemMiaoShu {
  std::string itemName;
  std::string itemSprite;
  std::vector<std::string> miaoShu;
  bool isNoUse = false;
};

/// Composes an item's description. The lines depend on the character (level, class,
/// attributes), so the player module installs the full builder; the default one gives the
/// name and icon, which need no character, and no lines.
class ItemMiaoShuBuilder {
 public:
  virtual ~ItemMiaoShuBuilder() = default;

  virtual ItemMiaoShu Build(const ItemClass& item) const;

  /// The installed builder (the default one until another is installed).
  static const ItemMiaoShuBuilder& Current();
  /// Installs `builder` (not owned; nullptr restores the default).
  static void Install(const ItemMiaoShuBuilder* builder);

 protected:
  /// Name and icon: "ItemName_" / "ItemIcons/ItemIcon_" + ID, with "_1" for a hatched egg.
  static void SetNameAndSprite(const ItemClass& item, ItemMiaoShu& out);
};
