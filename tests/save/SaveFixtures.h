#pragma once

#include <string>
#include <vector>

#include "save/GameDate.h"
#include "save/PlayerDate.h"

namespace savefixtures {

/// A character as full as play makes it: 80 inventory items with affixes and sockets, all 12
/// equipment slots, a belt, 15 current quests and handed-in quests. Every number depends on
/// `seed`, so two seeds never give the same record. Companions are in step.
PlayerDate FullCharacter(int seed);

/// An account record with storage pages and statistics depending on `seed`.
GameDate FullAccount(int seed);

/// Every item ID used by the records above (5-digit numbers, so their text cannot turn up by
/// chance in random bytes).
std::vector<int> ItemIds(const PlayerDate& character);

}  // namespace savefixtures
