#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

/// The quest tracker on the HUD: one rich-text line per current quest with its progress, in a
/// list that folds open and shut. It registers itself as Instance when created. It keeps no
/// quest state of its own; every refresh rebuilds the lines from the quest manager. The line
/// widgets arrive with the HUD; until then the lines are kept here as text.
class RenWuTiShiUI : public engine::Behaviour {
 public:
  /// Font size of a tracker line.
  static constexpr int32_t kLineSize = 25;

  /// One line of the list.
  struct RenWuText {
    std::string text;
    int32_t size = 0;
  };

  /// The registered instance, or nullptr when none exists.
  static RenWuTiShiUI* Instance();

  void Awake() override;
  void OnDestroy() override;

  /// Rebuilds the lines from the current quests, in their order.
  void GengXinNeiRong();
  /// Opens the list when at least one quest is current.
  void TanChuRenWuTiShi();
  /// The fold button: shuts an open list, or opens it and rebuilds the lines.
  void TanChuRenWuUI();
  /// Adds one line at the end.
  void GetWenBen(const std::string& text, int32_t size);

  const std::vector<RenWuText>& Lines() const { return lines; }
  /// Whether the list is unfolded.
  bool IsTanChu() const { return tanChu; }

 private:
  std::vector<RenWuText> lines;
  bool tanChu = false;
};
