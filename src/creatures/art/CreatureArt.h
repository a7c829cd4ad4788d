#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "art/ProceduralArt.h"

namespace tables {
class MonstersDate;
}

/// How monsters and gatherables look when no artist's picture exists: the tables say what a
/// kind is, never its number. A monster's `Look` column wins; otherwise the look words of its
/// English name ("Grey Wolf" -> "wolf grey"); elites are drawn bigger, bosses crowned. A
/// gatherable is drawn as what its map lists it as (ore, herb, fishing) in the colours its
/// name gives.
namespace creatureart {

/// The look words of a monster kind (see art::LookWords).
std::string MonsterLook(const tables::MonstersDate& row);
/// The hint of "GuaiWuSprites/Guai_<id>" and "CaiJiWu/CaiJi_<id>"; nullopt for other paths
/// and for ids the tables do not have.
std::optional<art::ArtHint> HintFor(std::string_view path);

/// Installs HintFor as the creatures' hint provider. Call after the tables are loaded.
void InstallCreatureArt();

}  // namespace creatureart
