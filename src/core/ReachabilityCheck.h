#pragma once

#include <filesystem>

class ContentReport;
namespace tables {
class TableLoader;
}

/// `--check-content`'s search for dead content, on tables that read cleanly: every text key
/// the code or a row asks for that some language lacks; quests that can never be handed in
/// (objectives nothing spawns for, requirements never met); items nothing hands out; levels
/// the character can never reach; affix rows whose property kinds no rule reads; and maps no
/// teleport path from the town reaches. One `path:row:column: what` line each into `report`.
/// The game runs on such content, so the caller decides whether these are warnings.
void CheckDeadContent(const tables::TableLoader& tables, const std::filesystem::path& contentDir,
                      ContentReport& report);
