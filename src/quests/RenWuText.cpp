/*
 * Builds, hands out and takes back the pooled text rows of the quest lists. A row comes from Spawn
 * hidden or new, is sized to its list and shown, then filled by SetNeiRong; YinCang sends it back.
 * The template must be registered before the first Spawn.
 */
#include "quests/RenWuText.h"

#include <vector>

#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "pool/PoolManager.h"

void RenWuText::RegisterTemplate() {
  engine::Templates& t = engine::Templates::Instance();
  // Makes repeated calls harmless: a second list can call this without registering the template
  // twice.
  if (t.Has(kPool)) return;
  t.Register(kPool, [](engine::Object& root) {
    // The text on the row itself, so the list makes the row as high as its wrapped lines.
    engine::ui::RectOf(root).SetSize({kWidth, 40});
    auto* text = root.AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    text->outline = false;
    text->color = kColor;
    root.AddComponent<RenWuText>()->wenBenText = engine::Ref<engine::ui::Text>(text);
  });
}

engine::Object* RenWuText::Spawn(const char* pool, engine::Object& fuJi) {
  engine::Object* o = PoolManager::Instance().Spawn(pool, pool, fuJi);
  if (!o) return nullptr;
  o->SetParent(&fuJi);
  o->SetLocalScale({1, 1});
  // Spawn order is line order, so a reused row has to move behind the rows already there.
  o->SetAsLastSibling();
  engine::ui::RectTransform& rt = engine::ui::RectOf(*o);
  // The list's width is a layout result: a game that has drawn nothing yet has none.
  engine::ui::UiSystem::Of(fuJi.GetRuntime()).EnsureLayout();
  const float width = engine::ui::RectOf(fuJi).Size().x;
  // A list laid out 420 wide gives a row of 420; one still at 0 gives 820. The height is kept.
  rt.SetSize({width > 1.0f ? width : kWidth, rt.Size().y});
  o->SetActive(true);
  return o;
}

void RenWuText::YinCangAll(engine::Object& fuJi) {
  // The rows are collected first because giving one back may change the child list being walked.
  // Hidden rows are skipped, so none is given back twice.
  std::vector<RenWuText*> rows;
  for (engine::Object* child : fuJi.Children()) {
    if (auto* row = child->GetComponent<RenWuText>(); row && child->ActiveSelf()) rows.push_back(row);
  }
  for (RenWuText* row : rows) row->YinCang();
}

void RenWuText::SetNeiRong(const std::string& text, int32_t size) {
  engine::ui::Text* t = wenBenText.Get();
  if (!t) return;
  t->SetText(text);
  t->fontSize = static_cast<float>(size);
  t->color = wenBenColor;
}

void RenWuText::YinCang() {
  engine::Object& o = GetObject();
  o.SetActive(false);
  // PoolName is virtual, so a derived row returns to its own pool.
  PoolManager::Instance().AddPool(PoolName(), o);
}

const std::string& RenWuText::NeiRong() const {
  static const std::string none;
  const engine::ui::Text* t = wenBenText.Get();
  return t ? t->Value() : none;
}
