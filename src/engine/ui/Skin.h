#pragma once

#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

/// The UI's own pictures ("UI/..."): made procedurally in the pixel-art style of the world,
/// exported by --export-art, and replaced by a PNG of the same path under content/art/
/// like every other picture. A replacement keeps the nine-slice borders listed here.
namespace Skin {
inline constexpr std::string_view kWhite = "UI/White";
inline constexpr std::string_view kPanel = "UI/Panel";
inline constexpr std::string_view kPanelDark = "UI/Panel_Dark";
inline constexpr std::string_view kButton = "UI/Button";
inline constexpr std::string_view kButtonPressed = "UI/Button_Pressed";
inline constexpr std::string_view kButtonFocused = "UI/Button_Focus";
inline constexpr std::string_view kButtonDisabled = "UI/Button_Disabled";
inline constexpr std::string_view kBarBack = "UI/Bar_Back";
inline constexpr std::string_view kBarFill = "UI/Bar_Fill";
inline constexpr std::string_view kSlot = "UI/Slot";
inline constexpr std::string_view kToast = "UI/Toast";
inline constexpr std::string_view kToggleBox = "UI/Toggle_Box";
inline constexpr std::string_view kToggleCheck = "UI/Toggle_Check";
inline constexpr std::string_view kSliderHandle = "UI/Slider_Handle";
inline constexpr std::string_view kInput = "UI/Input";
inline constexpr std::string_view kLock = "UI/Lock";
/// The same padlock open: its shackle lifted and swung aside.
inline constexpr std::string_view kUnlock = "UI/Unlock";
inline constexpr std::string_view kCrack = "UI/Crack";
inline constexpr std::string_view kGlow = "UI/Glow";
inline constexpr std::string_view kShine = "UI/Shine";
inline constexpr std::string_view kArrowDown = "UI/Arrow_Down";
inline constexpr std::string_view kSaveMark = "UI/Save";
inline constexpr std::string_view kExclamation = "UI/Exclamation";
/// A light page for dark text (a page to read).
inline constexpr std::string_view kPaper = "UI/Paper";

/// Text colours of the skin.
inline constexpr Color kTextColor{0.96f, 0.93f, 0.86f, 1.0f};
inline constexpr Color kTitleColor{1.0f, 0.84f, 0.4f, 1.0f};
inline constexpr Color kDimColor{0.62f, 0.6f, 0.66f, 1.0f};

/// Nine-slice borders (texels) of the skin's pictures; other paths have none.
Insets BorderOf(std::string_view path);
/// Every picture of the skin, for the art export.
std::vector<std::string_view> Paths();
}  // namespace Skin

}  // namespace engine::ui
