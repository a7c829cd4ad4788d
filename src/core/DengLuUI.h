#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/StoreLogin.h"

class KaiShiUI;
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

/// The login panel: account and password (never read or kept), the local login, the way to
/// the registration panel and the store-account login. On a device without a store that
/// button is disabled, with a short hint under it.
class DengLuUI : public engine::Behaviour {
 public:
  engine::Ref<KaiShiUI> kaiShiUI;
  engine::Ref<engine::ui::InputField> ZhangHao;
  engine::Ref<engine::ui::InputField> MiMa;
  engine::Ref<engine::ui::Button> DengLuButton;
  engine::Ref<engine::ui::Button> ZhuCeButton;
  engine::Ref<engine::ui::Button> TapDengLuButton;
  engine::Ref<engine::ui::Text> TapTiShiText;

  void Awake() override;
  /// The store login this panel uses, and the game's client ID for it.
  void SetService(std::shared_ptr<engine::StoreLogin> service, std::string clientId);

  /// Initialises the store login with the client ID (every time the panel is shown).
  void SetUI();
  /// The local login: checks nothing, goes on to the character selection.
  void DengLu();
  void OpenZhuCeUI();
  /// The store-account login: on success the game is entered and the profile logged; on an
  /// error the panels stay as they are.
  void TapDengLu();

  int InitCount() const { return initCount; }

 private:
  std::shared_ptr<engine::StoreLogin> service;
  std::string clientId;
  int initCount = 0;
};

/// The registration panel: account and the password twice (never read); registering does
/// nothing, the login button goes back.
class ZhuCeUI : public engine::Behaviour {
 public:
  engine::Ref<KaiShiUI> kaiShiUI;
  engine::Ref<engine::ui::InputField> ZhangHao;
  engine::Ref<engine::ui::InputField> MiMa_00;
  engine::Ref<engine::ui::InputField> MiMa_01;
  engine::Ref<engine::ui::Button> ZhuCeButton;
  engine::Ref<engine::ui::Button> DengLuButton;

  void Awake() override;
  void ZhuCe() {}
  void DengLu();
};
