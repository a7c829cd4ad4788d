#include "core/StartScene.h"

#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "core/MusicManager.h"
#include "creatures/ChongWu.h"
#include "creatures/Player.h"
#include "engine/Http.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "ui/BeiBaoUI.h"
#include "ui/GameUIManager.h"
#include "ui/JiaoHuUI.h"
#include "ui/PlayerUIXinXi.h"
#include "ui/SheZhiUI.h"
#include "ui/TiShiManager.h"
#include "world/CameraFollw.h"
#include "world/MiNiMapRanderTexture.h"

void BuildStartScene(engine::Runtime& runtime, const GameConfig& config) {
  // Device preferences first: the language manager reads its choice when it is created.
  engine::Prefs::Instance().Open(config.prefsFile);
  engine::Http::AttachTo(runtime);             // the version request is polled every frame
  engine::Runtime::BuildScope scope(runtime);  // everything wakes together at the end
  engine::Scene& scene = runtime.StartScene();

  // The registry copies these two when it is first used, so they come first.
  scene.CreateObject("MusicManager").AddComponent<MusicManager>();
  scene.CreateObject("LoadSceneManager").AddComponent<LoadSceneManager>();

  engine::Object& ui = scene.CreateObject("UI");
  scene.CreateObject("SheZhiUI").AddComponent<SheZhiUI>();
  GameUIManager* shell = ui.AddComponent<GameUIManager>();
  ui.AddComponent<TiShiManager>();
  // The panels below the shell; the HUD shows with the first map, the bag when opened.
  engine::Object& hud = scene.CreateObject("PlayerUI", &ui);
  hud.AddComponent<PlayerUIXinXi>();
  shell->SetPlayerUI(hud);
  shell->SetCommunityLink(config.settings.community_group_url);
  scene.CreateObject("MiNiMap", &hud).AddComponent<MiNiMapRanderTexture>();
  hud.SetActive(false);
  engine::Object& bag = scene.CreateObject("BeiBaoUI", &ui);
  BeiBaoUI* bagUI = bag.AddComponent<BeiBaoUI>();
  shell->SetBeiBaoUI(bag, [bagUI](int id) { bagUI->SetBeiBao(id); });
  bag.SetActive(false);
  // The NPC panel registers itself with the shell when it wakes.
  engine::Object& talk = scene.CreateObject("JiaoHuUI", &ui);
  talk.AddComponent<JiaoHuUI>();
  talk.SetActive(false);

  engine::Object& camera = scene.CreateObject("Main Camera");
  CameraFollw* cameraFollw = camera.AddComponent<CameraFollw>();

  engine::Object& player = scene.CreateObject("Player");
  player.SetTag("Player");
  player.AddComponent<Player>();
  player.SetActive(false);  // it walks only in a map: the first map load shows it

  engine::Object& pet = scene.CreateObject("ChongWu");
  pet.SetTag("ChongWu");
  pet.AddComponent<ChongWu>();

  engine::Object& flow = scene.CreateObject("GameManager");
  GameManager* game = flow.AddComponent<GameManager>();
  game->Configure(config);
  game->PlayerObject = engine::Ref<engine::Object>(&player);
  game->CameraManager = engine::Ref<CameraFollw>(cameraFollw);
  cameraFollw->Target = engine::Ref<engine::Object>(&player);
}
