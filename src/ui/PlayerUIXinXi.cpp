#include "ui/PlayerUIXinXi.h"

#include "engine/Log.h"

namespace {
PlayerUIXinXi* instance = nullptr;
}

PlayerUIXinXi* PlayerUIXinXi::Instance() {
  return instance;
}

void PlayerUIXinXi::Awake() {
  instance = this;
}

void PlayerUIXinXi::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PlayerUIXinXi::TongBuYaoDai() {
  ++yaoDaiRefreshCount;
  engine::Log::Debug("HUD belt redrawn");
}
