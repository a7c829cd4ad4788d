#pragma once

// The parts of the dead-content search (src/core/ReachabilityCheck.h), one file each.

class ContentReport;
class ReachableWorld;
namespace tables {
class TableLoader;
}

void ReportUnreachedMaps(const ReachableWorld& world, ContentReport& report);
void ReportDeadQuests(const ReachableWorld& world, ContentReport& report);
void ReportUnreachedLevels(const ReachableWorld& world, ContentReport& report);
/// Spawn points of a kind the map's row never spawns, and spawn lists without points.
void ReportIdleSpawnPoints(const ReachableWorld& world, ContentReport& report);
void ReportUnobtainableItems(const ReachableWorld& world, ContentReport& report);
void ReportUnreadAffixKinds(const tables::TableLoader& tables, ContentReport& report);
/// Resistance affixes against an element that no monster's blows carry.
void ReportUntestedResistances(const tables::TableLoader& tables, ContentReport& report);
void ReportMissingTexts(const tables::TableLoader& tables, ContentReport& report);
