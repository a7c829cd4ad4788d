#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class Panel;
class ScrollRect;
class Slider;
class Text;
class Toggle;

/// Builders for the skin's widgets, so panels are a few lines each. Every builder makes a
/// child of `parent` with a RectTransform centred in it at the given size (canvas units);
/// place it with RectOf(obj).Place / Stretch afterwards.
namespace widgets {

/// A plain UI object.
Object& Node(Object& parent, const std::string& name, Vec2 size = {100, 100});
/// A canvas at the root of a scene (or under `parent`), 1920x1080 reference, expanding.
Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortOrder, Object* parent = nullptr);
Image& MakeImage(Object& parent, const std::string& name, std::string_view path, Vec2 size);
/// A nine-slice frame of the skin (Skin::kPanel by default).
Image& MakeFrame(Object& parent, const std::string& name, Vec2 size, std::string_view path = {});
Text& MakeText(Object& parent, const std::string& name, const std::string& text, float fontSize,
               Vec2 size);
/// A framed button with a centred label (child "Text").
Button& MakeButton(Object& parent, const std::string& name, const std::string& label, Vec2 size);
/// A box with a check mark and a label to its right (child "Label").
Toggle& MakeToggle(Object& parent, const std::string& name, const std::string& label, Vec2 size);
/// A bar with a fill and a handle.
Slider& MakeSlider(Object& parent, const std::string& name, Vec2 size);
Dropdown& MakeDropdown(Object& parent, const std::string& name, std::vector<std::string> options,
                       Vec2 size);
InputField& MakeInputField(Object& parent, const std::string& name, const std::string& placeholder,
                           Vec2 size);
/// A clipped vertical list: rows go under its Content (a column that grows with its rows).
ScrollRect& MakeScrollList(Object& parent, const std::string& name, Vec2 size, float spacing = 8);
/// A full-screen panel root (stretched over the canvas) that Escape closes.
Panel& MakePanel(Object& parent, const std::string& name, bool modal);
/// A stretched, dimming backdrop that takes every press under a modal panel.
Image& MakeBlocker(Object& parent, float dim = 0.55f);
/// A blocker whose press (beside the panel's box) runs `onPress`, usually a close. Key and
/// pad focus never land on it, so Enter cannot close the panel by surprise.
Image& MakePressBeside(Object& parent, float dim, std::function<void()> onPress);

}  // namespace widgets
}  // namespace engine::ui
