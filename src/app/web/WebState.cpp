/*
 * Gathers a snapshot of the running game into one JSON string for the web page, and suspends or
 * resumes the page's audio context. StateJson asks the helpers afresh on each call and keeps
 * nothing in between. The helpers answer a missing manager, panel or player body with an empty
 * string, null or an empty array, so a snapshot works on the start screens as well as in a map.
 */
#include "app/web/WebState.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "core/DengLuUI.h"
#include "core/GameManager.h"
#include "core/KaiShiUI.h"
#include "core/LoadSceneManager.h"
#include "core/XuanZeJiaoSeUI.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "player/PlayerManager.h"
#include "save/PlayerDate.h"
#include "ui/GameUIManager.h"

namespace webstate {
namespace {

const char* LanguageKey(int32_t language) {
  switch (static_cast<Language>(language)) {
    case Language::Chinese: return "zh-Hans";
    case Language::ChineseTraditional: return "zh-Hant";
    case Language::English: return "en";
    case Language::Japanese: return "ja";
    case Language::Korean: return "ko";
  }
  // Reached when the number matches no listed language; the switch has no default.
  return "";
}

bool Shown(const engine::Object* panel) {
  return panel && panel->ActiveSelf();
}

bool Shown(const engine::Behaviour* panel) {
  return panel && panel->GetObject().ActiveInHierarchy();
}

// The start screens, while they are up.
std::string StartPanel() {
  const KaiShiUI* start = KaiShiUI::Instance();
  if (!start) return "";
  // The later screens first: the login panel may stay up underneath them.
  if (Shown(start->ChuangJianUI())) return "create";
  if (Shown(start->XuanZeJiaoSeUI())) return "characters";
  if (Shown(start->ZhuCeUI())) return "register";
  if (Shown(start->DengLuUI())) return "login";
  return "";
}

std::string OpenPanel() {
  const GameUIManager* ui = GameUIManager::Instance();
  if (!ui) return "";
  // While the start UI is open its answer is final, even an empty one: the in-game panels below
  // are not asked.
  if (ui->IsStartUIOpen()) return StartPanel();
  if (Shown(ui->BeiBaoUI())) return "bag";
  if (Shown(ui->SheZhiUI())) return "settings";
  if (Shown(ui->ShuXingXinXiUI())) return "stats";
  if (Shown(ui->JiaoHuUI())) return "npc";
  return "";
}

nlohmann::json Player() {
  PlayerManager& players = PlayerManager::Instance();
  GameManager* game = GameManager::Instance();
  engine::Object* body = game ? game->PlayerObject.Get() : nullptr;
  // nullptr turns into JSON null. The body is needed as well as the player data, because the
  // position is read from it.
  if (!players.IsInitialised() || !body) return nullptr;
  return {{"x", body->Position().x},
          {"y", body->Position().y},
          {"level", players.PlayerLevel()},
          {"name", players.PlayerName()}};
}

nlohmann::json Bag() {
  // Made an array explicitly, so that an empty bag is written as [] and not as null.
  nlohmann::json ids = nlohmann::json::array();
  PlayerManager& players = PlayerManager::Instance();
  if (!players.IsInitialised()) return ids;
  for (const ItemsDataPtr& item : players.GetPlayerDate().BeiBaoDatas) {
    // Empty slots are skipped, so an index here is not a slot number: slots 7, null, 9 give [7,
    // 9].
    if (item) ids.push_back(item->ItemID);
  }
  return ids;
}

}  // namespace

std::string StateJson() {
  const LoadSceneManager* scenes = LoadSceneManager::Instance();
  const std::string scene = scenes ? scenes->DangQianSceneName() : "";
  nlohmann::json state = {
      {"scene", scene.empty() ? "start" : scene},
      {"panel", OpenPanel()},
      {"player", Player()},
      {"bag", Bag()},
      {"language", LanguageKey(LanguageDataManager::Instance().CurrentLanguage())},
      {"saving", EM_ASM_INT({ return Module.velmorraSaving ? 1 : 0; }) != 0},
  };
  // dump() throws on text that is not valid UTF-8, which the player's name must therefore be.
  return state.dump();
}

void SetMuted(bool muted) {
  EM_ASM(
      {
        var sdl = Module.SDL2;
        var context = sdl && sdl.audioContext;
        if (!context) return;
        if ($0) {
          context.suspend().catch(function () {});
        } else if (!document.hidden) {
          // Resumes only while the document is visible; an unmute that arrives in a hidden tab
          // leaves the context suspended.
          context.resume().catch(function () {});
        }
      },
      muted ? 1 : 0);
}

}  // namespace webstate
