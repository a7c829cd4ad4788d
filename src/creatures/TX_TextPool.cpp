/*
 * Shows a hit as a pooled text object: PlayDamageTextTX gets one from Take, finds its ITextTeXiao
 * component and sets the look, then the text. Callers reach the pool through one shared pointer,
 * which is null before Awake and after OnDestroy.
 */
#include "creatures/TX_TextPool.h"

#include "creatures/CreatureViews.h"
#include "creatures/ShengWuClass.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "pool/PoolManager.h"

namespace {
TX_TextPool* instance = nullptr;
}

TX_TextPool* TX_TextPool::Instance() {
  return instance;
}

void TX_TextPool::Awake() {
  instance = this;
}

void TX_TextPool::OnDestroy() {
  // If another pool has since taken over the pointer, it must stay registered.
  if (instance == this) instance = nullptr;
}

namespace {

ITextTeXiao* ViewOf(engine::Object& o) {
  for (const auto& c : o.Components()) {
    if (auto* view = dynamic_cast<ITextTeXiao*>(c.get())) return view;
  }
  return nullptr;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

engine::Object* TX_TextPool::Take(float x, float y) {
  engine::Object& layer = GetObject();
  engine::Object* o = PoolManager::Instance().Spawn(kPool, kTemplate, layer);
  if (!o) return nullptr;
  o->SetParent(&layer);  // last in drawing order
  o->SetLocalScale({1, 1});
  o->SetLocalPosition({x, y});
  o->SetActive(true);
  return o;
}

void TX_TextPool::PlayDamageTextTX(DamageEnum leiXing, float ax, float, float vx, float vy,
                                   const std::string& text, bool onCharacter) {
  const float u = engine::Random::Shared().Range(0.0f, 30.0f);
  engine::Object* o = Take(vx, vy + u);
  ITextTeXiao* view = o ? ViewOf(*o) : nullptr;
  if (!view) return;
  if (!onCharacter) {
    // The look goes first because SetText reads it to choose the height of the jump.
    view->SetLook(ITextTeXiao::Look::Dealt);
    view->SetText(ax > vx, text, ShengWuClass::DamageColor(leiXing));
    return;
  }
  view->SetLook(ITextTeXiao::Look::Taken);
  // Only plain digits get the minus: "12" becomes "-12", while "-12" or a word stays as it is.
  view->SetText(ax > vx, IsNumber(text) ? "-" + text : text,
                leiXing == DamageEnum::Damage ? TakenColor() : ShengWuClass::DamageColor(leiXing));
}
