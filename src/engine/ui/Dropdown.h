#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// A caption that opens a list of options: choosing one sets the value (its index), shows
/// it in the caption and tells the listeners. The list opens below the caption as a panel
/// of its own (Escape or a press outside closes it) on the dropdown's canvas.
class Dropdown : public Selectable {
 public:
  Ref<Text> captionText;
  Signal<int> onValueChanged;
  float itemHeight = 64.0f;  ///< canvas units

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  /// Relabels one entry (a language switch).
  void SetOptionText(int i, std::string text);
  int Value() const { return value_; }
  void SetValue(int v, bool notify = true);

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }

  void OnClick(const PointerData&) override { IsExpanded() ? Hide() : Show(); }
  void OnSubmit() override { IsExpanded() ? Hide() : Show(); }
  void OnDisable() override;

 private:
  void RefreshCaption();
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Object> list_;
  bool focusReturns_ = false;
};

}  // namespace engine::ui
