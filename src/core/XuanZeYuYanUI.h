#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class KaiShiUI;
namespace engine::ui {
class Button;
}

/// The first start's language question, shown before the login when the system speaks none
/// of the game's five languages: one large button per language, each named in its own
/// script, pressed by mouse, touch, keys or pad. A choice switches the language, stores it and
/// goes on to the login.
class XuanZeYuYanUI : public engine::Behaviour {
 public:
  engine::Ref<KaiShiUI> kaiShiUI;
  /// Entry i stands for language i.
  std::array<engine::Ref<engine::ui::Button>, 5> YuYanButtons;

  void Awake() override;
  /// Puts the focus on the button of the current language.
  void SetUI();
  /// Chooses `language` (0 to 4) and opens the login.
  void XuanZe(int language);
};
