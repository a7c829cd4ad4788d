/*
 * Answers art requests by path: HintFor takes the id out of a monster or gatherable path, looks it
 * up in the data tables and returns a shape with look words. The tables are read again on each
 * call rather than copied at install time. InstallCreatureArt hooks HintFor into the art system.
 */
#include "creatures/art/CreatureArt.h"

#include <charconv>

#include "art/GameArt.h"
#include "data/ExcelDataManager.h"
#include "engine/render/sdl/Resources.h"

namespace creatureart {
namespace {

using art::ArtShape;

std::optional<int32_t> IdAfter(std::string_view path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return std::nullopt;
  path.remove_prefix(prefix.size());
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(path.data(), path.data() + path.size(), id);
  // The number must fill the rest of the path: after the prefix, "12" gives 12, while "12b" or
  // nothing at all gives nullopt.
  if (ec != std::errc() || end != path.data() + path.size()) return std::nullopt;
  return id;
}

// Names are read in English whatever the player's language: the look words are English.
std::string EnglishName(const std::string& key) {
  const tables::TextData* row = ExcelDataManager::Instance().Get<tables::TextData>(key);
  return row ? row->English() : std::string();
}

// What the maps list a gatherable as; the first map that lists it decides.
std::optional<ArtShape> GatherableShape(int32_t id) {
  auto lists = [id](const auto& spawns) {
    for (const auto& s : spawns) {
      if (s.id == id) return true;
    }
    return false;
  };
  // Within one map the order is ore, herb, fish, so an id listed under two of them takes the
  // earlier shape.
  for (const tables::Map& map : ExcelDataManager::Instance().GetList<tables::Map>()) {
    if (lists(map.Kuang())) return ArtShape::Ore;
    if (lists(map.Cao())) return ArtShape::Herb;
    if (lists(map.Yu())) return ArtShape::Fish;
  }
  return std::nullopt;
}

}  // namespace

std::string MonsterLook(const tables::MonstersDate& row) {
  std::string look = row.Look().empty()
                         ? art::LookWords(EnglishName("GName_" + std::to_string(row.ID())))
                         : row.Look();
  // The rank word is added to either source of the look: "wolf grey" becomes "wolf grey elite" at
  // JiBie 1 and "wolf grey boss" at 2 or more; 0 adds nothing.
  if (row.JiBie() == 1) look += " elite";
  if (row.JiBie() >= 2) look += " boss";
  return look;
}

std::optional<art::ArtHint> HintFor(std::string_view path) {
  const ExcelDataManager& data = ExcelDataManager::Instance();
  if (const std::optional<int32_t> id = IdAfter(path, "GuaiWuSprites/Guai_")) {
    const tables::MonstersDate* row = data.Get<tables::MonstersDate>(*id);
    if (!row) return std::nullopt;
    return art::ArtHint{ArtShape::Generic, 1, MonsterLook(*row)};
  }
  if (const std::optional<int32_t> id = IdAfter(path, "CaiJiWu/CaiJi_")) {
    const std::optional<ArtShape> shape = GatherableShape(*id);
    if (!shape) return std::nullopt;
    return art::ArtHint{*shape, 1, art::LookWords(EnglishName("CaiJiName_" + std::to_string(*id)))};
  }
  return std::nullopt;
}

void InstallCreatureArt() {
  art::GameArt::Instance().SetHintProvider("creatures", &HintFor);
  engine::Resources::Instance().Clear();
}

}  // namespace creatureart
