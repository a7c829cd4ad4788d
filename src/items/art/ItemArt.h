#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "art/ProceduralArt.h"

/// How items look when no artist's picture exists: the category gives the shape, the item's
/// level band the tier (backdrop and sheen, 0-8).
namespace itemart {

/// The shape of item category `leiXing` (an ItemLeiXing value); potions by their effect.
art::ArtShape ShapeFor(int32_t leiXing, bool restoresMana = false);
/// The tier of an item kind of quality level `qLevel` (0-8).
int TierFor(int32_t qLevel);
/// The hint of an item picture path: "ItemIcons/ItemIcon_<id>", "ZhuangBeiSprite/ZB_<id>"
/// (with "_L"/"_R" for boots) and "TouZhiWu/TouZhi_<id>"; nullopt for other paths and for
/// ids the item table does not have.
std::optional<art::ArtHint> HintFor(std::string_view path);

/// Installs HintFor as the pictures' hint provider. Call once at start-up, after the tables
/// are loaded (the hint reads the item rows when a picture is first made).
void InstallItemArt();

}  // namespace itemart
