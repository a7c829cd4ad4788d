#include "creatures/TX_TextPool.h"

#include "creatures/CreatureViews.h"
#include "creatures/ShengWuClass.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "world/PoolManager.h"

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
  if (instance == this) instance = nullptr;
}

void TX_TextPool::PlayDamageTextTX(DamageEnum leiXing, float ax, float, float vx, float vy,
                                   const std::string& text) {
  engine::Object& layer = GetObject();
  engine::Object* o = PoolManager::Instance().Spawn(kPool, kTemplate, layer);
  if (!o) return;
  o->SetParent(&layer);  // last in drawing order
  o->SetLocalScale({1, 1});
  const float u = engine::Random::Shared().Range(0.0f, 30.0f);
  o->SetLocalPosition({vx, vy + u});
  o->SetActive(true);
  for (const auto& c : o->Components()) {
    if (auto* view = dynamic_cast<ITextTeXiao*>(c.get())) {
      view->SetText(ax > vx, text, ShengWuClass::DamageColor(leiXing));
    }
  }
}
