#include "ui/GameUIManager.h"

#include "engine/Log.h"
#include "engine/Object.h"

namespace {
GameUIManager* instance = nullptr;
}

GameUIManager* GameUIManager::Instance() {
  return instance;
}

void GameUIManager::Awake() {
  instance = this;
}

void GameUIManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameUIManager::OpenCloseLoading(bool b) {
  loadingOpen = b;
  if (b) loadingUI.SetLoadingTiao(0.0f);
  engine::Log::Debug(b ? "loading panel shown" : "loading panel hidden");
}

void GameUIManager::OpenClosePlayerUI(bool b) {
  playerUIOpen = b;
  if (engine::Object* hud = PlayerUI.Get()) hud->SetActive(b);
  engine::Log::Debug(b ? "HUD shown" : "HUD hidden");
}

void GameUIManager::OpenCloseStartUI(bool b) {
  if (!hasStartUI) return;
  startUIOpen = b;
  engine::Log::Info(b ? "start screens shown (login)" : "start screens hidden");
}

void GameUIManager::XiaoHuiDengLu() {
  Invoke(
      "XiaoHuiDengLu",
      [this] {
        hasStartUI = false;
        startUIOpen = false;
        engine::Log::Info("start screens destroyed");
      },
      0.1f);
}
