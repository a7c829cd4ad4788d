/*
 * Turns a resource path into a picture by cutting off a known prefix, reading an id, side or
 * variant from what remains, and calling the function that draws that family. Make is the single
 * entry point, and a path without a known prefix still gets a generic picture. The remaining
 * functions list paths to feed through it or enlarge one icon.
 */
#include "art/ProceduralArt.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace art {

namespace {

// Shortens `path` only on a match, so Make can try one prefix after another on the same view.
bool Take(std::string_view& path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return false;
  path.remove_prefix(prefix.size());
  return true;
}

// "Grass_3" -> ("Grass", 3); "Grass" -> ("Grass", 0).
std::pair<std::string_view, int> KindAndVariant(std::string_view name) {
  // Only a digit after the last underscore makes a variant: "Old_Tree_4" gives ("Old_Tree", 4),
  // while "Old_Tree" stays whole with variant 0.
  const size_t us = name.rfind('_');
  if (us != std::string_view::npos && us + 1 < name.size() &&
      std::isdigit(static_cast<unsigned char>(name[us + 1]))) {
    return {name.substr(0, us), TrailingNumber(name)};
  }
  return {name, 0};
}

}  // namespace

// Skips anything after the last run of digits, then reads that run: "12_L" gives 12, but "1_2"
// gives 2.
int TrailingNumber(std::string_view text, int fallback) {
  size_t end = text.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
  // Nine digits always fit an int, so std::stoi cannot throw; longer runs yield the fallback.
  if (start == end || end - start > 9) return fallback;
  return std::stoi(std::string(text.substr(start, end - start)));
}

Image Make(std::string_view path, const ArtHint* hint) {
  const ArtHint none{};
  const ArtHint& h = hint ? *hint : none;
  std::string_view rest = path;
  if (Take(rest, "ItemIcons/ItemIcon_")) {
    const int id = TrailingNumber(rest);
    ArtHint icon = h;
    // These two ids get their own shape only without a hint; a given hint, even a Generic one,
    // wins.
    if (!hint && id == 999) icon.shape = ArtShape::Coin;
    if (!hint && id == 998) icon.shape = ArtShape::Experience;
    return ItemIcon(id, icon);
  }
  if (Take(rest, "ZhuangBeiSprite/ZB_")) {
    const char side = rest.ends_with("_L") ? 'L' : (rest.ends_with("_R") ? 'R' : 0);
    ArtHint equip = h;
    // A layer with a side but no shape of its own is taken for a boot.
    if (side && equip.shape == ArtShape::Generic) equip.shape = ArtShape::Boots;
    // atoi reads the leading number and stops at the underscore, so "12_L" is 12, and text without
    // leading digits is 0.
    return EquipLayer(std::atoi(std::string(rest).c_str()), equip, side);
  }
  if (Take(rest, "PlayerSprite/")) return PlayerPart(rest);
  if (Take(rest, "GuaiWuSprites/Guai_")) return Monster(TrailingNumber(rest, 1), hint);
  if (Take(rest, "ChongWuSprites/ChongWu_")) {
    // "1" is pet 1 unhatched and "1_1" is pet 1 hatched. The id has to come from the front, since
    // the trailing number is the suffix.
    const bool hatched = rest.find('_') != std::string_view::npos;
    return Pet(std::atoi(std::string(rest).c_str()), hatched);
  }
  if (Take(rest, "CaiJiWu/CaiJi_")) return Gatherable(TrailingNumber(rest), hint);
  if (Take(rest, "TouZhiWu/")) return Missile(rest, hint);
  if (Take(rest, "TeXiao/")) return Effect(rest);
  if (Take(rest, "BuffIcons/Icon_Buff_")) return BuffIcon(TrailingNumber(rest));
  if (Take(rest, "BiaoQingSprite/")) return Emote(rest);
  if (Take(rest, "NPCSprites/NPC_")) return Npc(TrailingNumber(rest));
  if (Take(rest, "Marks/")) return Mark(rest);
  if (Take(rest, "Tiles/")) {
    auto [kind, variant] = KindAndVariant(rest);
    return Tile(kind, variant);
  }
  if (Take(rest, "Props/")) {
    auto [kind, variant] = KindAndVariant(rest);
    return Prop(kind, variant);
  }
  if (Take(rest, "ZhiBei/")) {  // foliage placed on the maps: "Shu" trees, "Cao" grass
    const int n = TrailingNumber(rest);
    // The number picks the kind and also serves as its variant: Shu_1 is a pine, Shu_2 a broadleaf
    // tree with fruit, Shu_3 one without.
    if (rest.starts_with("Shu")) return Prop(n % 3 == 1 ? "Pine" : "Tree", n);
    return Prop(n % 2 ? "Bush" : "TallGrass", n);
  }
  if (Take(rest, "MiniMap/")) return MiniMapDot(rest);
  if (Take(rest, "UI/")) return UiPicture(rest);
  // No prefix matched, so the whole path goes on.
  return Generic(path);
}

// A list kept by hand: a new family or kind shows up in the samples only once its path is added
// here.
std::vector<std::string> SamplePaths() {
  std::vector<std::string> out;
  for (int i = 1; i <= 14; ++i) out.push_back("GuaiWuSprites/Guai_" + std::to_string(i));
  for (const char* p :
       {"Shen_0", "Tou_0", "TouFa_0", "TouFa_1", "Shou_0", "Jiao_L_0", "Jiao_R_0", "YanJing_0_00",
        "YanJing_0_01", "YanJing_0_02", "YouLing", "YingZi", "ChiBang_0"}) {
    out.push_back(std::string("PlayerSprite/") + p);
  }
  for (const char* p :
       {"TX_Hit", "TX_Fire", "TX_Cold", "TX_Lighting", "TX_Poison", "Glow", "LevelUp"}) {
    out.push_back(std::string("TeXiao/") + p);
  }
  for (const char* p : {"Grass_0", "Grass_1", "Grass_3", "DarkGrass_0", "Dirt_0", "Path_0",
                        "Sand_0", "Water_0", "Cobble_0", "Floor_0", "Wall_0"}) {
    out.push_back(std::string("Tiles/") + p);
  }
  for (const char* p :
       {"Tree_0", "Tree_2", "Pine_0", "House_0", "House_1", "Portal", "Bush", "Rock", "Flowers",
        "Fence", "Lamp", "Well", "Crate", "Barrel", "Sign", "Stump", "TallGrass"}) {
    out.push_back(std::string("Props/") + p);
  }
  for (const char* p : {"TouZhiWu/Ci_00",
                        "TouZhiWu/JianShi_00",
                        "BuffIcons/Icon_Buff_0",
                        "BuffIcons/Icon_Buff_1",
                        "BiaoQingSprite/BQ_GanTanHao",
                        "Marks/Quest_Available",
                        "Marks/Quest_Complete",
                        "Marks/Quest_Active",
                        "Marks/Quest_Locked",
                        "Marks/Quest_Done",
                        "UI/DuiBai_100x40",
                        "MiniMap/Player",
                        "MiniMap/Monster",
                        "MiniMap/Npc",
                        "UI/Joystick_Base",
                        "UI/Joystick_Knob",
                        "ChongWuSprites/ChongWu_1",
                        "ChongWuSprites/ChongWu_1_1",
                        "CaiJiWu/CaiJi_0",
                        "CaiJiWu/CaiJi_1",
                        "CaiJiWu/CaiJi_2",
                        "NPCSprites/NPC_1",
                        "NPCSprites/NPC_2",
                        "NPCSprites/NPC_3",
                        "ItemIcons/ItemIcon_999",
                        "ItemIcons/ItemIcon_998"}) {
    out.push_back(p);
  }
  return out;
}

Image AppIcon(int scale) {
  const Image icon = ItemIcon(1, ArtHint{ArtShape::Sword, 6});
  Image big(icon.width * scale, icon.height * scale);
  for (int y = 0; y < big.height; ++y) {
    // Integer division repeats each source texel as a square block, which keeps edges sharp: at
    // scale 8, x 0 to 7 all read column 0.
    for (int x = 0; x < big.width; ++x) big.Set(x, y, icon.At(x / scale, y / scale));
  }
  return big;
}

// The quest names here go through the "UI/" branch of Make, unlike the "Marks/" ones among the
// samples.
std::vector<std::string> HudIconPaths() {
  return {"UI/Icon_BeiBao",     "UI/Icon_ShuXing", "UI/Icon_SheZhi",   "UI/Icon_JiaoYi",
          "UI/Icon_JiaGong",    "UI/Icon_GuaJi",   "UI/Icon_RenWu",    "UI/Icon_Map",
          "UI/Quest_Available", "UI/Quest_Active", "UI/Quest_Complete"};
}

}  // namespace art
