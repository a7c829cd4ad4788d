#include "app/presentation/UiShots.h"

#include "app/presentation/Presentation.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingUI.h"
#include "ui/TiShiManager.h"

void UiShots::Once(const std::string& name, float delay) {
  if (!taken.insert(name).second) return;
  Invoke(
      [this, name] {
        const std::filesystem::path file = dir / (name + ".png");
        if (presentation::SaveScreenshot(GetRuntime(), file))
          engine::Log::Info("ui shot: " + file.string());
      },
      delay);
}

void UiShots::LateUpdate(float) {
  TiShiManager* tishi = TiShiManager::Instance();
  GameUIManager* shell = GameUIManager::Instance();
  if (!tishi || !shell) return;
  if (tishi->ModalBox().open) {
    Once("ui_modal_" + std::to_string(LanguageDataManager::Instance().CurrentLanguage()), 0.3f);
  }
  if (shell->IsLoadingOpen() && shell->GetLoadingUI().Fill() >= 0.3f) Once("ui_loading", 0.0f);
  if (tishi->LastTiShi() != lastToast) {
    lastToast = tishi->LastTiShi();
    const bool levelUp = lastToast == LanguageDataManager::Instance().GetLanguageText("TS_LevelUP");
    Once(levelUp ? "ui_levelup" : "ui_toast", 0.4f);
  }
  if (tishi->ItemNoticeCount() != lastNotices) {
    lastNotices = tishi->ItemNoticeCount();
    Once("ui_item_notice", 0.6f);
  }
}
