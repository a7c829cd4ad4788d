/*
 * Holds two fixed tables about the skin's pictures: the nine-slice border by path, and the list of
 * all paths. A picture added to the header needs an entry in Paths, and one in BorderOf too if its
 * frame must keep its size.
 */
#include "engine/ui/Skin.h"

namespace engine::ui::Skin {

Insets BorderOf(std::string_view path) {
  struct Entry {
    std::string_view path;
    float border;
  };
  static const Entry table[] = {{kPanel, 8},         {kPanelDark, 8},     {kButton, 6},
                                {kButtonPressed, 6}, {kButtonFocused, 6}, {kButtonDisabled, 6},
                                {kBarBack, 3},       {kSlot, 5},          {kToast, 6},
                                {kPaper, 8},         {kToggleBox, 4},     {kInput, 5}};
  for (const Entry& e : table) {
    // One number serves all four sides: kButton gives 6 texels on each.
    if (e.path == path) return {e.border, e.border, e.border, e.border};
  }
  return {};
}

std::vector<std::string_view> Paths() {
  return {kWhite,          kPanel,        kPanelDark, kButton,   kButtonPressed, kButtonFocused,
          kButtonDisabled, kBarBack,      kBarFill,   kSlot,     kToast,         kToggleBox,
          kToggleCheck,    kSliderHandle, kInput,     kLock,     kUnlock,        kCrack,
          kGlow,           kShine,        kArrowDown, kSaveMark, kExclamation,   kPaper};
}

}  // namespace engine::ui::Skin
