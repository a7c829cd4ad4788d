#pragma once

#include "engine/render/Animator.h"

namespace engine::ui {

/// Clips for the UI's named triggers, played by an engine Animator on a UI object (its
/// RectTransform takes the pose). Each one-shot clip ends with the Animator's end event, on
/// which a prompt hides itself. Offsets are in canvas units.
namespace uiclips {
/// Rises in from below and fades in, holds, drifts up and fades out (a toast, an error line).
AnimClip RiseAndFade(float duration = 2.2f, float rise = 40.0f);
/// Slides in from the right, holds, fades out (notices).
AnimClip SlideInAndFade(float duration = 2.6f, float from = 120.0f);
/// Pops in with a little overshoot and stays (a panel opening).
AnimClip PopIn(float duration = 0.2f);
/// Fades in, holds, fades out in place (a progress line).
AnimClip FadeInOut(float duration = 2.5f);
}  // namespace uiclips

}  // namespace engine::ui
