#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// A bar: a fill picture (on the HUD a filled UI image, over a creature's head a world sprite
/// whose width is the fill) and an optional value text. Either part may be absent; an absent
/// one is skipped. Life bars change colour with the fill; mana and experience bars keep theirs.
class XueTiao : public engine::Behaviour {
 public:
  static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};
  static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

  engine::Ref<engine::ui::Image> XueTiaoImage;
  engine::Ref<engine::ui::Text> XueLiangText;
  /// Over a creature's head: the fill sprite and its full width in world units.
  engine::Ref<engine::SpriteRenderer> XueTiaoSprite;
  float spriteWidth = 24.0f;

  /// Life: green from half full, red at a quarter or less, orange between.
  void SetXieTiao(int64_t v, int64_t max);
  /// Mana and experience.
  void SetLanTiao(int64_t v, int64_t max);
  /// Experience on the attribute sheet.
  void SetEXP(int64_t v, int64_t max) { SetLanTiao(v, max); }
  /// A plain fill (0 to 1).
  void SetTiao(float t);

  /// The life colour for a fill.
  static engine::Color XieColor(float fill);
  float Fill() const { return fill; }
  engine::Color FillColor() const;
  /// The value text, or empty when the bar has none.
  std::string Value() const;

 private:
  void SetFill(float t);
  void SetColor(engine::Color c);
  void SetText(int64_t v, int64_t max);
  float fill = 1.0f;
};

/// Builds a world-space bar under `parent`: a dark back and a fill sprite `width` x `height`
/// units, centred `height` above the parent's origin, drawn with the floating texts.
XueTiao& MakeTouDingXueTiao(engine::Object& parent, float width, float height, float y,
                            engine::Color fillColour);
