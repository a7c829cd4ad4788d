/*
 * Turns the path of an item picture into a shape and a tier for the art module. HintFor cuts the
 * item ID out of the path, finds the item's row and passes its category, level and mana effect to
 * ShapeFor and TierFor. InstallItemArt registers HintFor as a callback, which keeps no state of
 * its own and looks the row up at each call.
 */
#include "items/art/ItemArt.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "art/GameArt.h"
#include "engine/render/sdl/Resources.h"
#include "items/ItemEnums.h"
#include "items/ItemTables.h"

namespace itemart {
namespace {

using art::ArtShape;

// Gives the number between the prefix and an optional "_L" or "_R": "ZhuangBeiSprite/ZB_120_L"
// gives 120. Other text after the digits, as in "120_1", or no digits at all gives nullopt. A path
// shorter than the prefix simply fails the comparison, since substr cuts the count to what is
// there.
std::optional<int32_t> IdAfter(std::string_view path, std::string_view prefix) {
  if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = path.substr(prefix.size());
  if (rest.ends_with("_L") || rest.ends_with("_R")) rest.remove_suffix(2);
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return id;
}

}  // namespace

ArtShape ShapeFor(int32_t leiXing, bool restoresMana) {
  switch (static_cast<ItemLeiXing>(leiXing)) {
    case ItemLeiXing::Fu:
      return ArtShape::Axe;
    case ItemLeiXing::Gong:
    case ItemLeiXing::YouXiaGong:
      return ArtShape::Bow;
    case ItemLeiXing::ShiZiGong:
      return ArtShape::Crossbow;
    case ItemLeiXing::BiShou:
      return ArtShape::Dagger;
    case ItemLeiXing::Chui:
      return ArtShape::Mace;
    case ItemLeiXing::ChangBing:
      return ArtShape::Polearm;
    case ItemLeiXing::QuanZhang:
    case ItemLeiXing::QuanRen:
      return ArtShape::Claw;
    case ItemLeiXing::ChangMao:
    case ItemLeiXing::YouXiaChangMao:
      return ArtShape::Spear;
    case ItemLeiXing::FaZhang:
      return ArtShape::Staff;
    case ItemLeiXing::Jian:
      return ArtShape::Sword;
    case ItemLeiXing::ShouZhang:
      return ArtShape::Wand;
    case ItemLeiXing::TouZhi:
      return ArtShape::Throwing;
    case ItemLeiXing::BiaoQiang:
    case ItemLeiXing::YouXiaBiaoQiang:
      return ArtShape::Javelin;
    case ItemLeiXing::FaQiu:
      return ArtShape::Orb;
    case ItemLeiXing::TouKui:
    case ItemLeiXing::ZhanShiTouKui:
    case ItemLeiXing::DeLuYiTouKui:
      return ArtShape::Helmet;
    case ItemLeiXing::TouShi:
      return ArtShape::Circlet;
    case ItemLeiXing::YiFu:
      return ArtShape::Armor;
    case ItemLeiXing::DunPai:
    case ItemLeiXing::ShengQiDunPai:
    case ItemLeiXing::SiLingTouLu:
      return ArtShape::Shield;
    case ItemLeiXing::ShouTao:
      return ArtShape::Gloves;
    case ItemLeiXing::XieZi:
      return ArtShape::Boots;
    case ItemLeiXing::YaoDai:
      return ArtShape::Belt;
    case ItemLeiXing::ChongWu:
      return ArtShape::PetEgg;
    case ItemLeiXing::ZuoQi:
      return ArtShape::Mount;
    case ItemLeiXing::ShiPin:
      return ArtShape::Amulet;
    case ItemLeiXing::JieZhi:
      return ArtShape::Ring;
    case ItemLeiXing::ZhuBao:
      return ArtShape::Jewel;
    case ItemLeiXing::BaoShi:
      return ArtShape::Gem;
    case ItemLeiXing::FuWen:
      return ArtShape::Rune;
    case ItemLeiXing::XiaoHaoPin:
      // Only this category looks at `restoresMana`.
      return restoresMana ? ArtShape::PotionBlue : ArtShape::PotionRed;
    case ItemLeiXing::JingYan:
      return ArtShape::Experience;
    case ItemLeiXing::JinBi:
      return ArtShape::Coin;
    case ItemLeiXing::CaiLiao:
      return ArtShape::Material;
  }
  // Reached by a category number that matches no case, which the cast from int32_t lets through.
  return ArtShape::Generic;
}

// Four levels share a tier: 0 to 3 give 0, 4 to 7 give 1, and from 32 on it stays at 8. A negative
// level also gives 0.
int TierFor(int32_t qLevel) {
  // Item kinds come in level bands of about five; the sheen grows with the band.
  return std::clamp(qLevel / 4, 0, 8);
}

std::optional<art::ArtHint> HintFor(std::string_view path) {
  std::optional<int32_t> id = IdAfter(path, "ItemIcons/ItemIcon_");
  // At most one of the three prefixes can match a path, so the order of the tries does not matter.
  if (!id) id = IdAfter(path, "ZhuangBeiSprite/ZB_");
  if (!id) id = IdAfter(path, "TouZhiWu/TouZhi_");
  if (!id) return std::nullopt;
  const tables::Items* row = itemtables::FindItem(*id);
  if (!row) return std::nullopt;
  bool mana = false;
  // One mana effect is enough, whatever other effects the item has.
  for (const auto& e : row->Effect()) {
    if (e.id == static_cast<int32_t>(ItemEffectLeiXing::AddMP)) mana = true;
  }
  return art::ArtHint{ShapeFor(row->LeiXing(), mana), TierFor(row->Qlevel())};
}

void InstallItemArt() {
  art::GameArt::Instance().SetHintProvider("items", &HintFor);
  // Comes after the provider is set, so that pictures made from now on find the hints in place.
  engine::Resources::Instance().Clear();
}

}  // namespace itemart
