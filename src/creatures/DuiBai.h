#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

/// The speech bubble over an NPC or a monster, and the emote shown beside it. A line pops
/// the bubble up for a few seconds; the emote (a monster noticing the character) pops up the
/// exclamation mark. Both are drawn above the darkness, like the name labels.
class DuiBai : public engine::Behaviour {
 public:
  /// The bubble's width per character and height per line of ten characters.
  static constexpr int kCharWidth = 10;
  static constexpr int kLineHeight = 20;
  static constexpr int kCharsPerLine = 10;
  /// World units per bubble unit.
  static constexpr float kKuangScale = 0.4f;
  static constexpr int kMaxLines = 4;
  static constexpr const char* kEmotePath = "BiaoQingSprite/BQ_GanTanHao";

  /// Builds the bubble and the emote under `root` (the speaker's "DuiBai" object), hidden.
  static DuiBai& Make(engine::Object& root);
  /// The text box of a line of `n` characters: ten units a character up to ten, twenty a
  /// line of ten (at least one line).
  static engine::Vec2 KuangSize(int n);

  void Awake() override;
  /// Says `text`: sizes the bubble by its length, fills it and plays "DuiBai".
  void SetDuiBai(const std::string& text);
  /// Shows the exclamation emote (every kind shows it) and plays "BiaoQing".
  void SetBiaoQing(int e);

  /// The bubble's text box in bubble units.
  engine::Vec2 DuiBaiKuangRT;
  engine::Ref<engine::SpriteRenderer> BiaoQingImage;
  engine::Ref<engine::SpriteRenderer> KuangImage;
  std::vector<engine::Ref<engine::TextRenderer>> DuiBaiText;

  const std::string& Text() const { return text; }
  /// The lines the text was broken into, and the font size they fit at.
  const std::vector<std::string>& Lines() const { return lines; }
  float FontSize() const { return fontSize; }
  bool IsShowing() const;
  bool IsEmoteShowing() const;

 private:
  void Fill();

  engine::Ref<engine::Animator> DongHua;
  std::string text;
  std::vector<std::string> lines;
  float fontSize = 0.0f;
};
