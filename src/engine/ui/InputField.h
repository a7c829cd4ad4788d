#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// A line of text the player types (a character name). A press or Enter starts editing:
/// the platform's text input (and IME) is switched on, typed text and the IME's composition
/// show in the text, Backspace deletes a character, Enter or Escape ends it. At most
/// characterLimit characters (0 = no limit); IntegerNumber takes digits only; Password shows
/// one mask character per typed character, and the IME's composition not at all.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, Password };
  static constexpr const char* kMask = "*";
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return text_; }
  void SetText(std::string text, bool notify = true);
  bool IsEditing() const;

  void Insert(const std::string& utf8);
  void DeleteBack();
  void SetComposition(std::string utf8);
  void SubmitText();
  void EndEdit();

  void LateUpdate(float dt) override;

 private:
  std::string text_;
  std::string composition_;
  float blink_ = 0.0f;
};

}  // namespace engine::ui
