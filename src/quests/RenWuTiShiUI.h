#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class RenWuText;
namespace engine::ui {
class Button;
}

/// The quest tracker on the HUD: one rich-text row per current quest with its progress, in a
/// list that folds open and shut. It registers itself as Instance when created. It keeps no
/// quest state of its own; every refresh rebuilds the rows from the quest manager, and so does
/// a language switch.
class RenWuTiShiUI : public engine::Behaviour, public ILanguageLabel {
 public:
  /// Font size of a tracker line.
  static constexpr int32_t kLineSize = 25;
  static constexpr float kWidth = 440.0f;

  /// One line as shown.
  struct Line {
    std::string text;
    int32_t size = 0;
  };

  /// The registered instance, or nullptr when none exists.
  static RenWuTiShiUI* Instance();

  engine::Ref<engine::Object> FuJi;      ///< the rows' parent
  engine::Ref<engine::ui::Button> TanChuButton;  ///< the fold button
  engine::Ref<engine::Object> TanChuUI;  ///< the foldable list

  /// Builds the fold button and the (shut) list under its object.
  void Awake() override;
  void OnDestroy() override;

  /// Rebuilds the lines from the current quests, in their order.
  void GengXinNeiRong();
  /// A language switch: the rows again, in the new language.
  void SetLanguageTextName() override { GengXinNeiRong(); }
  /// Opens the list when at least one quest is current.
  void TanChuRenWuTiShi();
  /// The fold button: shuts an open list, or opens it and rebuilds the lines.
  void TanChuRenWuUI();
  /// Adds one line at the end.
  void GetWenBen(const std::string& text, int32_t size);

  /// The lines shown now, in order.
  std::vector<Line> Lines() const;
  /// Whether the list is unfolded.
  bool IsTanChu() const;

 private:
  void Build();
};
