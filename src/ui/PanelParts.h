#pragma once

#include <string>

#include "engine/Vec2.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

/// Small builders the game's panels share. A keyed text shows the general text of its key and
/// follows every language switch (LanguageUIText); the object is named after the key.
namespace panelparts {

/// A label showing the text of `key`.
engine::ui::Text& YuYanText(engine::Object& parent, const std::string& key, float fontSize,
                            engine::Vec2 size);
/// A skin button whose label shows the text of `key`.
engine::ui::Button& YuYanButton(engine::Object& parent, const std::string& key,
                                engine::Vec2 size);
/// A square button with a small keyed caption at its foot, room for an icon above it: the
/// HUD's thumb-sized buttons.
engine::ui::Button& YuYanIconButton(engine::Object& parent, const std::string& key, float size);
/// Puts the picture "UI/Icon_<icon>" on a button made by YuYanIconButton.
engine::ui::Image& AddIcon(engine::ui::Button& button, const std::string& icon);
/// The placeholder of an input field shows the text of `key`.
void YuYanPlaceholder(engine::ui::InputField& field, const std::string& key);
/// A text that shows what the code sets (values, names).
engine::ui::Text& ValueText(engine::Object& parent, const std::string& name, float fontSize,
                            engine::Vec2 size);

}  // namespace panelparts
