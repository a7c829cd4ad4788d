/*
 * Builds the small widgets that the panels share, on top of the engine's widget makers. Each keyed
 * builder makes its widget with empty text, named after the key, and passes the text to Bind,
 * which attaches the component that fills it in by language. Value texts skip Bind, so the
 * caller's code sets them.
 */
#include "ui/PanelParts.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/LanguageUIText.h"

namespace w = engine::ui::widgets;

namespace panelparts {

namespace {

// The key must be set before SetLanguageTextName, which takes no argument. Each call adds one more
// LanguageUIText, so bind a text once.
void Bind(engine::ui::Text& text, const std::string& key) {
  auto* label = text.GetObject().AddComponent<LanguageUIText>();
  label->languageTextName = key;
  label->SetLanguageTextName();
}

}  // namespace

engine::ui::Text& YuYanText(engine::Object& parent, const std::string& key, float fontSize,
                            engine::Vec2 size) {
  engine::ui::Text& t = w::MakeText(parent, key, "", fontSize, size);
  t.color = engine::ui::Skin::kTextColor;
  Bind(t, key);
  return t;
}

engine::ui::Button& YuYanButton(engine::Object& parent, const std::string& key,
                                engine::Vec2 size) {
  engine::ui::Button& b = w::MakeButton(parent, key, "", size);
  // A button without a "Text" child is still returned, just without a caption.
  if (engine::Object* label = b.GetObject().FindChild("Text")) {
    if (auto* t = label->GetComponent<engine::ui::Text>()) Bind(*t, key);
  }
  return b;
}

engine::ui::Button& YuYanIconButton(engine::Object& parent, const std::string& key, float size) {
  engine::ui::Button& b = w::MakeButton(parent, key, "", {size, size});
  engine::Object& root = b.GetObject();
  if (engine::Object* label = root.FindChild("Text")) {
    // At size 116 the caption box is 104 by about 30, 8 above the foot, in font size 23.2.
    engine::ui::RectOf(*label).Place({0.5f, 0}, {0.5f, 0}, {0, 8}, {size - 12, size * 0.26f});
    if (auto* t = label->GetComponent<engine::ui::Text>()) {
      t->fontSize = size * 0.2f;
      Bind(*t, key);
    }
  }
  return b;
}

engine::ui::Image& AddIcon(engine::ui::Button& button, const std::string& icon) {
  // The icon scales with the button's current height, so size the button first. At 116 it is about
  // 63 square and starts 11.6 below the top, which leaves the caption clear.
  const float size = engine::ui::RectOf(button.GetObject()).Size().y;
  engine::ui::Image& pic = w::MakeImage(button.GetObject(), "Icon", "UI/Icon_" + icon, {size, size});
  pic.raycastTarget = false;
  engine::ui::RectOf(pic.GetObject())
      .Place({0.5f, 1}, {0.5f, 1}, {0, -size * 0.1f}, {size * 0.54f, size * 0.54f});
  return pic;
}

void YuYanPlaceholder(engine::ui::InputField& field, const std::string& key) {
  if (engine::ui::Text* p = field.placeholder.Get()) Bind(*p, key);
}

engine::ui::Text& ValueText(engine::Object& parent, const std::string& name, float fontSize,
                            engine::Vec2 size) {
  engine::ui::Text& t = w::MakeText(parent, name, "", fontSize, size);
  t.color = engine::ui::Skin::kTextColor;
  return t;
}

}  // namespace panelparts
