#include "world/ChuanSongDian.h"

#include "core/MusicManager.h"
#include "core/SoundPaths.h"
#include "creatures/CreatureMap.h"
#include "data/LanguageDataManager.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "ui/TiShiManager.h"
#include "world/WorldViews.h"

namespace {
engine::Ref<ChuanSongDian> dangQian;
}

ChuanSongDian* ChuanSongDian::DangQian() {
  return dangQian.Get();
}

void ChuanSongDian::Awake() {
  engine::Object& root = GetObject();
  if (!XinXiGO.Get()) {
    engine::Object& box = root.GetScene().CreateObject("XinXiGO", &root);
    box.SetLocalPosition({0, 40});
    nextMapNameText = engine::Ref<engine::Label>(box.AddComponent<engine::Label>());
    XinXiGO = engine::Ref<engine::Object>(&box);
  }
  XinXiGO->SetActive(false);
}

void ChuanSongDian::Start() {
  if (engine::Label* label = nextMapNameText.Get()) {
    label->SetText(LanguageDataManager::Instance().GetLanguageText("MapName_" + jinRuMapName));
  }
}

void ChuanSongDian::OnDestroy() {
  if (dangQian.Get() == this) dangQian.Reset();
}

void ChuanSongDian::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  dangQian = engine::Ref<ChuanSongDian>(this);
  if (IChuanSongHud* hud = IChuanSongHud::Instance()) hud->SetChuanSongMen(true, this);
  if (engine::Object* box = XinXiGO.Get()) box->SetActive(true);
}

void ChuanSongDian::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  if (dangQian.Get() == this) dangQian.Reset();
  if (IChuanSongHud* hud = IChuanSongHud::Instance()) hud->SetChuanSongMen(false, nullptr);
  if (engine::Object* box = XinXiGO.Get()) box->SetActive(false);
}

std::string ChuanSongDian::JuJueText(int32_t level) const {
  const bool lowLevel = level < needLevel;
  const bool noQuest = !QuestDataManager::Instance().IsWanCheng(needRenWuID);
  if (!lowLevel && !noQuest) return {};
  const LanguageDataManager& text = LanguageDataManager::Instance();
  std::string a;
  if (lowLevel) a = text.GetLanguageText("TS_NeedLevel") + ": " + std::to_string(needLevel);
  std::string b;
  if (noQuest) {
    b = text.GetLanguageText("TS_NeedRenWu") + ": " +
        text.GetQuestLanguageText("Quest_Name_" + std::to_string(needRenWuID));
  }
  return a + " " + b;
}

int32_t ChuanSongDian::ChuanSong() {
  const std::string refusal = JuJueText(PlayerManager::Instance().PlayerLevel());
  if (!refusal.empty()) {
    if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetCuoWuTiShi(refusal);
    return kRefused;
  }
  if (jinRuMapName.empty()) return kNowhere;
  IMapTravel* travel = IMapTravel::Instance();
  if (!travel) return kNowhere;
  MusicManager::Se(soundpaths::kChuanSong);
  travel->LoadMap(jinRuMapName, jinRuWeiZhiID);
  return kLoading;
}
