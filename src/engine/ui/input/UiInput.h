#pragma once

namespace engine {
class Runtime;
}

namespace engine::ui {

/// Feeds engine::Input to the runtime's UI each frame: pointer presses the UI takes never
/// start the on-screen joystick (nor reach the world); while an input field is edited the
/// platform's text input and IME are on and typed text goes to it; while a panel is open
/// the arrows and the d-pad move the focus, Enter / pad A press, Escape / pad B close the
/// top panel; the wheel scrolls lists. Call after Input::Attach.
void AttachUiInput(Runtime& runtime);

}  // namespace engine::ui
