#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace art {

using engine::Image;

/// What a picture shows when its path alone cannot say (an item icon's path carries only the
/// item id). The game maps its item categories onto these shapes.
enum class ArtShape {
  Generic,
  // weapons
  Sword,
  Axe,
  Mace,
  Dagger,
  Spear,
  Polearm,
  Staff,
  Wand,
  Bow,
  Crossbow,
  Claw,
  Throwing,
  Javelin,
  Orb,
  // armour and jewellery
  Helmet,
  Circlet,
  Armor,
  Shield,
  Gloves,
  Boots,
  Belt,
  Amulet,
  Ring,
  Jewel,
  Gem,
  Rune,
  // everything else
  PotionRed,
  PotionBlue,
  Coin,
  Experience,
  Material,
  Ore,
  Herb,
  Fish,
  PetEgg,
  Mount,
  Scroll,
};

/// A hint for one picture: its shape and its quality tier (0 low ... 8 the rarest), which
/// sets the icon's backdrop and sheen. Creatures and gatherables carry a look instead: words
/// naming a body, a palette, gear and size ("wolf frost big", "skeleton bow"); see LookWords.
struct ArtHint {
  ArtHint() = default;
  ArtHint(ArtShape s, int t = 1, std::string words = {})
      : shape(s), tier(t), look(std::move(words)) {}
  ArtShape shape = ArtShape::Generic;
  int tier = 1;
  std::string look;
  bool operator==(const ArtHint&) const = default;
};

/// Makes the game's pictures from their resource paths, deterministically: the same path
/// (and hint) gives the same texels everywhere. Families by path prefix:
/// "ItemIcons/ItemIcon_<id>", "ZhuangBeiSprite/ZB_<id>[_L|_R]", "PlayerSprite/...",
/// "GuaiWuSprites/Guai_<n>", "ChongWuSprites/ChongWu_<id>[_1]", "CaiJiWu/CaiJi_<id>",
/// "TouZhiWu/...", "TeXiao/...", "BuffIcons/Icon_Buff_<n>", "BiaoQingSprite/...",
/// "NPCSprites/NPC_<n>", "Marks/...", "Tiles/<Kind>[_<variant>]", "Props/<Kind>[_<n>]",
/// "ZhiBei/Shu_<n>" and "ZhiBei/Cao_<n>" (foliage), "MiniMap/<Kind>", "UI/..."; anything else gets
/// a tidy generic picture of its own.
/// The picture of `path`; `hint` (may be null) shapes item icons, equipment layers and
/// gatherables.
Image Make(std::string_view path, const ArtHint* hint = nullptr);

/// The program's icon for the desktop: a rare sword on its backdrop, `scale` texels a pixel.
Image AppIcon(int scale = 8);

/// A few paths of every family, for exporting a starter set for artists and for looking at.
std::vector<std::string> SamplePaths();
/// The HUD's button icons and the quest status pictures, for the art export beside the UI
/// skin's own pictures.
std::vector<std::string> HudIconPaths();

// Families (one file each).
Image ItemIcon(int id, const ArtHint& hint);
Image EquipLayer(int id, const ArtHint& hint, char side);
Image PlayerPart(std::string_view name);
Image Monster(int id, const ArtHint* hint = nullptr);
Image Pet(int id, bool hatched);
Image Gatherable(int id, const ArtHint* hint);
Image Missile(std::string_view name, const ArtHint* hint);
Image Effect(std::string_view name);
Image BuffIcon(int kind);
Image Emote(std::string_view name);
Image Npc(int id);
Image Mark(std::string_view name);
Image Tile(std::string_view kind, int variant);
Image Prop(std::string_view kind, int variant);
Image MiniMapDot(std::string_view kind);
Image UiPicture(std::string_view name);
/// The UI skin's pictures by name ("Panel", "Button_Pressed", "Icon_BeiBao", ...), or none.
std::optional<Image> UiSkinPicture(std::string_view name);
Image Generic(std::string_view path);

/// The look words the art reads in a creature's or gatherable's name: the body it names
/// ("Skeleton Archer" -> "skeleton bow", "Bog Troll" -> "troll swamp", "Iron Vein" ->
/// "iron"). Body words are matched whole (plurals and endings such as "werewolf" too) and the
/// last one wins, as English puts the head noun last; palette, gear and size words may start
/// a longer word ("Stonehide" -> "stone"). Empty when the name holds none of them.
std::string LookWords(std::string_view name);
/// True when the first word of `look` is a body the art draws.
bool HasBody(std::string_view look);
/// Every body, palette, gear and size word the art knows, for documentation and checks.
std::vector<std::string> BodyNames();
std::vector<std::string> PaletteNames();

/// Trailing decimal number of a text ("Guai_12" -> 12), or `fallback`.
int TrailingNumber(std::string_view text, int fallback = 0);

}  // namespace art
