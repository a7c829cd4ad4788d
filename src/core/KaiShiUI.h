#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class StoreLogin;
}
class DengLuUI;
class ZhuCeUI;
class XuanZeJiaoSeUI;
class ChuangJianUI;
class XuanZeYuYanUI;
namespace engine::ui {
class Dropdown;
}

/// The start screens: login, registration, character selection and creation, one panel each
/// over a backdrop with the game's title, and a language drop-down in the corner on all of
/// them. Shown once per run after start-up, at the login panel (on a first start whose system
/// speaks none of the five languages, at the language question first); the shell destroys
/// them when the game proper is entered. Panels switch only through the operations below.
class KaiShiUI : public engine::Behaviour {
 public:
  static KaiShiUI* Instance();

  /// The store login's client ID and the service (the device's own when unset). Set before
  /// the object wakes.
  std::string storeLoginClientId;
  std::shared_ptr<engine::StoreLogin> storeLogin;
  /// Ask for the language before the login (the first start found no language it speaks).
  bool askLanguage = false;

  /// Builds the backdrop and the four panels (all hidden).
  void Awake() override;
  void OnDestroy() override;

  /// Shows the login panel, or the language question when it is to be asked.
  void GameStart();
  void OpenCloseYuYanUI(bool b);
  /// Showing the login panel also initialises the store login again.
  void OpenCloseDengLuUI(bool b);
  void OpenCloseZhuCeUI(bool b);
  /// Showing the selection panel also fills its slots.
  void OpenCloseJiaoSeUI(bool b);
  void OpenCloseChuangJianUI(bool b);

  ::DengLuUI* DengLuUI() const { return dengLuUI.Get(); }
  ::ZhuCeUI* ZhuCeUI() const { return zhuCeUI.Get(); }
  ::XuanZeJiaoSeUI* XuanZeJiaoSeUI() const { return xuanZeJiaoSeUI.Get(); }
  ::ChuangJianUI* ChuangJianUI() const { return chuangJianUI.Get(); }
  ::XuanZeYuYanUI* XuanZeYuYanUI() const { return xuanZeYuYanUI.Get(); }
  engine::ui::Dropdown* YuYanDropdown() const { return yuYanDropdown.Get(); }

 private:
  engine::Ref<::DengLuUI> dengLuUI;
  engine::Ref<::ZhuCeUI> zhuCeUI;
  engine::Ref<::XuanZeJiaoSeUI> xuanZeJiaoSeUI;
  engine::Ref<::ChuangJianUI> chuangJianUI;
  engine::Ref<::XuanZeYuYanUI> xuanZeYuYanUI;
  engine::Ref<engine::ui::Dropdown> yuYanDropdown;
};

namespace engine::ui {
class Text;
}
/// Places a start-screen panel's title at the top of its box.
engine::ui::Text& KaiShiTitle(engine::ui::Text& title);
/// A start-screen panel's frame: a panel object under `root` (hidden) with a framed box of
/// `size` in the middle and a keyed title at its top; returns the box.
engine::Object& KaiShiPanel(engine::Object& root, const std::string& name, bool closesOnEscape,
                            engine::Vec2 size);
