#include "creatures/ChongWu.h"

#include "engine/Object.h"

namespace {
ChongWu* instance = nullptr;
}

ChongWu* ChongWu::Instance() {
  return instance;
}

void ChongWu::Awake() {
  instance = this;
}

void ChongWu::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ChongWu::ChuShiHuaZuoBiao(engine::Vec2 position) {
  GetObject().SetPosition(position);
}
