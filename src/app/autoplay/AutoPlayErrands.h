#pragma once

#include <cstdint>

/// What the auto-player does in town between trips, each through the calls the item page, the
/// shop and the jeweller's bench make for a player: sell what it does not wear, repair all,
/// brew life potions from herbs, and the reasons to walk home from the field.
namespace autoplay {

/// Gold that went into repairs and potions, and what the trips home were for.
struct Ledger {
  int64_t repairSpent = 0;
  int64_t potionSpent = 0;
  int64_t boughtSpent = 0;
  int potionsBrewed = 0;
  int sold = 0;
};

/// Units of life potions in the belt and the bag together.
int32_t LifePotions();
/// Life potions on the belt alone: the ones the character drinks by itself.
int32_t BeltPotions();
/// Whether the character should go home: no potions left while it could brew some, a full
/// bag, worn-out equipment, or a finished quest to hand in.
bool WantsTown();
/// Sells every piece of equipment in the bag (the item page's sell action, one by one); rings,
/// amulets, pets, mounts, gems and runes stay.
void SellJunk(Ledger& ledger);
/// Repairs each worn piece that is down to two fifths of its durability, while the gold lasts.
void RepairAll(Ledger& ledger);
/// Brews life potions at the jeweller while materials and gold last, up to `target` in all:
/// the bench's craft action on the strongest potion recipe it can pay for.
void BrewPotions(Ledger& ledger, int32_t target);

}  // namespace autoplay
