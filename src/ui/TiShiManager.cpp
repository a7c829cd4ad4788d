#include "ui/TiShiManager.h"

#include "core/MusicManager.h"
#include "core/SoundPaths.h"
#include "engine/Log.h"
#include "items/ItemClass.h"

namespace {
TiShiManager* instance = nullptr;
}

TiShiManager* TiShiManager::Instance() {
  return instance;
}

void TiShiManager::Awake() {
  instance = this;
}

void TiShiManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TiShiManager::SetTiShi(const std::string& text) {
  lastTiShi = text;
  engine::Log::Info("toast: " + text);
}

void TiShiManager::SetCuoWuTiShi(const std::string& text) {
  cuoWuTiShi = text;
  MusicManager::Se(soundpaths::kCuoWu);
  engine::Log::Info("error line: " + text);
}

void TiShiManager::SetRenWuTiShi(const std::string& text) {
  renWuTiShi = text;
  engine::Log::Info("quest line: " + text);
}

void TiShiManager::ShowBox(const std::string& title, const std::string& content) {
  box.open = true;
  box.title = title;
  box.content = content;
  engine::Log::Info("modal box: " + title + " | " + content);
}

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content) {
  ShowBox(title, content);
  box.leftShown = false;
  box.rightShown = false;
}

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content,
                                    const std::string& rightLabel, std::function<void()> right) {
  ShowBox(title, content);
  box.leftShown = false;
  box.rightShown = true;
  box.rightLabel = rightLabel;
  callbackR = std::move(right);
}

void TiShiManager::SetQiangZhiTiShi(const std::string& title, const std::string& content,
                                    const std::string& leftLabel, std::function<void()> left,
                                    const std::string& rightLabel, std::function<void()> right) {
  ShowBox(title, content);
  box.leftShown = true;
  box.rightShown = true;
  box.leftLabel = leftLabel;
  box.rightLabel = rightLabel;
  callbackL = std::move(left);
  callbackR = std::move(right);
}

void TiShiManager::CloseQiangZhiTiShi() {
  if (box.open) engine::Log::Info("modal box closed: " + box.title);
  box.open = false;
}

void TiShiManager::OnClick_L() {
  if (!box.open || !box.leftShown || !callbackL) return;
  auto callback = callbackL;  // the callback may replace the stored one
  callback();
}

void TiShiManager::OnClick_R() {
  if (!box.open || !box.rightShown || !callbackR) return;
  auto callback = callbackR;
  callback();
}

void TiShiManager::SetTiShi_R(const std::shared_ptr<ItemClass>& item, int32_t y) {
  if (!item) return;
  lastItem = item;
  lastItemCount = y;
  ++itemNoticeCount;
  // Only the record's own fields: the notice's drawing comes with the UI.
  engine::Log::Info("item notice: " + item->ItemName() + " (" + std::to_string(item->ItemID()) +
                    ") x" + std::to_string(y));
}
