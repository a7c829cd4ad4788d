/*
 * Builds a teleport gate, shows its target's name and sends the character through it. Awake makes
 * the missing child objects and keeps their references, then Start fills both labels, so the
 * labels exist before any text is written. Entering or leaving the trigger hands the gate to the
 * HUD or takes it back, and swaps the sign for the name box. ChuanSong does the travelling: it
 * asks JuJueText for a refusal first and calls the map loader only when there is none.
 */
#include "world/ChuanSongDian.h"

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "creatures/CreatureMap.h"
#include "creatures/CreatureTemplates.h"
#include "data/LanguageDataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/render/Light2D.h"
#include "engine/render/TextRenderer.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "ui/TiShiManager.h"
#include "world/WorldViews.h"

namespace {

// The gate is seen from afar: it glows through the dark, its name is written over it and a
// ring marks it on the minimap.
void AddGate(ChuanSongDian& point) {
  engine::Object& root = point.GetObject();
  engine::Scene& scene = root.GetScene();
  engine::Object& gate = scene.CreateObject("Men", &root);
  gate.SetLocalPosition({0, -8});
  gate.AddComponent<engine::SpriteRenderer>()->SetPath("Props/Portal");
  auto* glow = gate.AddComponent<engine::Light2D>();
  glow->SetRadii(10.0f, 46.0f);
  glow->SetColor(engine::Color::FromBytes(140, 230, 255));
  glow->SetIntensity(0.8f);
  point.Men = engine::Ref<engine::Object>(&gate);

  engine::Object& sign = scene.CreateObject("MenName", &root);
  sign.SetLocalPosition({0, 32});
  auto* name = sign.AddComponent<engine::TextRenderer>();
  name->SetFontSize(7.0f);
  name->SetColor(engine::Color::FromBytes(150, 236, 255));
  // Kept as a plain Label so that SetLanguageTextName and the trigger handlers treat this sign
  // like the name box's label.
  point.menNameText = engine::Ref<engine::Label>(name);

  engine::Object& mark = scene.CreateObject("MiniMap", &root);
  mark.SetLayer(GetCreatureLayers().miniMap);
  mark.SetLocalScale({4.0f, 4.0f});
  auto* dot = mark.AddComponent<engine::SpriteRenderer>();
  dot->SetPath("MiniMap/Portal");
  dot->SetSortingLayer(engine::sorting::kText);
}

}  // namespace

void ChuanSongDian::Awake() {
  engine::Object& root = GetObject();
  // A box assigned beforehand is kept, and nextMapNameText is then left as it was set; the gate
  // below follows the same rule.
  if (!XinXiGO.Get()) {
    engine::Object& box = root.GetScene().CreateObject("XinXiGO", &root);
    box.SetLocalPosition({0, 32});  // where the gate's name is: it turns white
    nextMapNameText = engine::Ref<engine::Label>(box.AddComponent<engine::Label>());
    XinXiGO = engine::Ref<engine::Object>(&box);
  }
  XinXiGO->SetActive(false);
  if (!Men.Get()) AddGate(*this);
}

void ChuanSongDian::Start() {
  SetLanguageTextName();
}

// The key is built from the target map's id: "Map0" looks up "MapName_Map0". A later change of
// jinRuMapName shows only after this runs again.
void ChuanSongDian::SetLanguageTextName() {
  const std::string name =
      LanguageDataManager::Instance().GetLanguageText("MapName_" + jinRuMapName);
  if (engine::Label* label = nextMapNameText.Get()) label->SetText(name);
  if (engine::Label* label = menNameText.Get()) label->SetText(name);
}

void ChuanSongDian::OnTriggerEnter2D(engine::Collider2D& other) {
  // Trigger colliders are ignored, so only a solid collider tagged Player counts as standing on
  // the gate.
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  if (IChuanSongHud* hud = IChuanSongHud::Instance()) hud->SetChuanSongMen(true, this);
  if (engine::Object* box = XinXiGO.Get()) box->SetActive(true);
  // Sign and box share one position, so one is hidden while the other shows.
  if (engine::Label* sign = menNameText.Get()) sign->GetObject().SetActive(false);
}

void ChuanSongDian::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  if (IChuanSongHud* hud = IChuanSongHud::Instance()) hud->SetChuanSongMen(false, nullptr);
  if (engine::Object* box = XinXiGO.Get()) box->SetActive(false);
  if (engine::Label* sign = menNameText.Get()) sign->GetObject().SetActive(true);
}

std::string ChuanSongDian::JuJueText(int32_t level) const {
  // The level itself is enough: with needLevel 10, level 9 is refused and 10 passes.
  const bool lowLevel = level < needLevel;
  // Id 0 gets no special case here; "no quest" relies on IsWanCheng answering true for it.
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
  // The separator stays even when one half is empty, so a refusal is never an empty string, which
  // is what ChuanSong tests.
  return a + " " + b;
}

int32_t ChuanSongDian::ChuanSong() {
  // Checked before the destination, so a gate that leads nowhere still answers kRefused to a
  // character who falls short.
  const std::string refusal = JuJueText(PlayerManager::Instance().PlayerLevel());
  if (!refusal.empty()) {
    if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetCuoWuTiShi(refusal);
    return kRefused;
  }
  if (jinRuMapName.empty()) return kNowhere;
  IMapTravel* travel = IMapTravel::Instance();
  if (!travel) return kNowhere;
  // Played only once a destination and a loader are known; kLoading then means that the load was
  // requested.
  MusicManager::Se(soundpaths::kChuanSong);
  travel->LoadMap(jinRuMapName, jinRuWeiZhiID);
  return kLoading;
}
