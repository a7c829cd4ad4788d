#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class KaiShiUI;
class XuanZeJiaoSeUI;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// What a filled slot shows. Nothing makes one yet: every slot shows the empty look.
struct PlayerDateXinXi {
  std::string PlayerName;
  int32_t PlayerLevel = 0;
  int32_t PlayerZhiYe = 0;
  std::string PlayerTouXiang;
};

/// One character slot on the selection panel: its number, the empty or the filled look, and
/// the highlight while it is the chosen one.
class CunDangUI : public engine::Behaviour {
 public:
  int32_t id = 0;
  engine::Ref<engine::ui::Text> IDText;
  engine::Ref<engine::Object> ZhuangTaiGO_00;  ///< the empty look
  engine::Ref<engine::Object> ZhuangTaiGO_01;  ///< the filled look
  engine::Ref<engine::Object> XuanZeGO;        ///< the highlight
  engine::Ref<engine::ui::Text> NameText, ZhiYeText, LevelText;
  engine::Ref<engine::ui::Image> TouXiangImage;
  engine::Ref<engine::ui::Button> myButton;
  engine::Ref<::XuanZeJiaoSeUI> xuanZeJiaoSeUI;

  void Awake() override;
  /// Slot `i` shows the empty look without `info`; slot 0 then chooses itself.
  void SetUI(int32_t i, const std::optional<PlayerDateXinXi>& info, ::XuanZeJiaoSeUI* panel);
  /// The slot's button: it becomes the chosen slot.
  void DianJi();
  void SetXuanZe(bool b);
  bool IsXuanZe() const;
  /// Whether the slot shows a character (the filled look).
  bool HasCharacter() const;
};

/// The character selection panel. The character played is always the one loaded at start-up:
/// the choice of slot is shown, not applied.
class XuanZeJiaoSeUI : public engine::Behaviour {
 public:
  static constexpr int kSlotCount = 3;

  engine::Ref<KaiShiUI> kaiShiUI;
  std::vector<engine::Ref<CunDangUI>> cunDangUIs;
  engine::Ref<engine::ui::Button> JinRuButton;
  engine::Ref<engine::ui::Text> ButtonText;
  int32_t dangQianDateID = 0;

  void Awake() override;
  /// Fills the slots: slot 0 shows the loaded character unless it is a fresh one, the others
  /// are empty; slot 0 ends up chosen.
  void SetUI();
  static std::optional<PlayerDateXinXi> LoadedCharacter();
  void SetPlayerDateID(int32_t id);
  /// The enter button: the selection goes and the game is entered.
  void JinRuGame();
  /// To the creation panel.
  void ChuangJian();
};

/// The character creation panel: a title and the way back, no behaviour of its own.
class ChuangJianUI : public engine::Behaviour {
 public:
  engine::Ref<KaiShiUI> kaiShiUI;
  void Awake() override;
};
