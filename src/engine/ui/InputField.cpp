/*
 * Keeps the committed text apart from the IME's unfinished composition and rebuilds the shown
 * string from both each frame in LateUpdate. Whether the field is being edited is not stored here
 * but asked of the UiSystem. Typed input passes the filters in Insert, and both Insert and
 * DeleteBack change the value through SetText, which notifies only on a real change.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

int Count(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++n) NextCodePoint(s, i);
  return n;
}

// Tags typed by the player must show as typed, not colour the name.
std::string Escaped(const std::string& s) {
  // A zero-width space after each '<' changes the tag's body, so ParseMarkup matches no tag and
  // keeps the characters.
  std::string out;
  for (char c : s) out += c == '<' ? std::string("<\u200B") : std::string(1, c);
  return out;
}

}  // namespace

bool InputField::IsEditing() const {
  auto* ui = GetRuntime().FindService<UiSystem>();
  return ui && ui->Editing() == this;
}

void InputField::SetText(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Insert(const std::string& utf8) {
  // Committed text replaces the composition; keeping both would show it twice.
  composition_.clear();
  std::string out = text_;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(utf8, i);
    if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a name
    if (contentType == ContentType::IntegerNumber && (c < U'0' || c > U'9')) continue;
    // Counts code points, not bytes, with the existing text included: limit 3, "ab" plus "cde"
    // gives "abc".
    if (characterLimit > 0 && Count(out) >= characterLimit) break;
    out += utf8.substr(start, i - start);
  }
  SetText(out);
}

void InputField::DeleteBack() {
  if (!composition_.empty()) return;  // the IME deletes inside its composition itself
  if (text_.empty()) return;
  // Steps back over UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" goes as a whole.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::SetComposition(std::string utf8) {
  composition_ = std::move(utf8);
}

void InputField::SubmitText() {
  if (IsEditing()) UiSystem::Of(GetRuntime()).EndEditing();
}

void InputField::EndEdit() {
  composition_.clear();
  onEndEdit.Invoke(text_);
}

void InputField::LateUpdate(float) {
  blink_ = std::fmod(blink_ + GetRuntime().UnscaledDeltaTime(), 1.0f);  // blinks while paused
  const bool editing = IsEditing();
  if (Text* t = textComponent.Get()) {
    const bool secret = contentType == ContentType::Password;
    std::string shown;
    if (secret) {
      for (int i = Count(text_); i > 0; --i) shown += kMask;
    } else {
      shown = Escaped(text_);
    }
    if (editing && !secret && !composition_.empty())
      shown += "<color=#9fd0ff>" + Escaped(composition_) + "</color>";
    // The caret shows for the first half of each second.
    if (editing && blink_ < 0.5f) shown += "|";
    t->SetText(shown);
  }
  if (Text* p = placeholder.Get()) p->GetObject().SetActive(text_.empty() && !editing);
}

}  // namespace engine::ui
