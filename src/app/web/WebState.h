#pragma once

#include <string>

/// What the web page (and its browser test) reads of the game, and the sound switch it flips.
namespace webstate {

/// {"scene": the map scene loaded now, or "start" before one is; "panel": the open full panel
/// ("login", "register", "characters", "create" on the start screens; "bag", "settings",
/// "stats", "npc" in the game) or ""; "player": {"x", "y", "level", "name"} (null
/// while no character is in a map); "bag": the item ids in bag order; "language": "zh-Hans",
/// "zh-Hant", "en", "ja" or "ko"; "saving": whether a save is being written to the browser}.
std::string StateJson();

/// Silences all sound (the page is hidden) or lets it play again.
void SetMuted(bool muted);

}  // namespace webstate
