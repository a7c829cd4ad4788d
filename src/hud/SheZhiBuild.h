#pragma once

#include <string>

#include "engine/Ref.h"

class SheZhiUI;
namespace engine::ui {
class Button;
}

/// Lays out the settings panel's widgets (canvas units of the 1920x1080 reference) and fills
/// SheZhiUI's view. Every label is a text key, relabelled when the language changes.
struct SheZhiBuild {
  static void Build(SheZhiUI& ui);
  /// "100%" for a UI scale of 1.
  static std::string ScaleLabel(float scale);
  static void SetButtonText(const engine::Ref<engine::ui::Button>& button, const std::string& text);
};
