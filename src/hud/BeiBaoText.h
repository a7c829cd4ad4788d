#pragma once

#include <string>

#include "creatures/NPCClass.h"
#include "items/ItemClass.h"

class NPC;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// What the inventory panels share: their texts, the NPC at hand and where an item sits.

/// The text of `key` in the general table.
std::string BeiBaoText(const std::string& key);
/// Binds a label to `key`: it shows the key's text now and after a language switch.
void BeiBaoLabel(engine::ui::Text& text, const std::string& key);
/// The error line of the UI shell with the text of `key`.
void BeiBaoCuoWu(const std::string& key);
/// The label of a button of the skin.
engine::ui::Text& ButtonLabel(engine::ui::Button& button);
/// A toast with the text of `key`.
void BeiBaoTiShi(const std::string& key);

/// The NPC whose area the character is in (the HUD's), or nullptr.
NPC* BeiBaoNPC();
/// Its kind, or PingMin when none is near.
NPCLeiXing BeiBaoNPCLeiXing();
/// A blacksmith or a jeweller is near.
bool BeiBaoFuWuNPC();

/// Whether `item` is worn in one of the twelve slots.
bool IsZhuangBei(const ItemPtr& item);
/// Whether `item` is an entry of the belt.
bool IsYaoDai(const ItemPtr& item);
