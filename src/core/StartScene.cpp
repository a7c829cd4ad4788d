#include "core/StartScene.h"

#include "core/GameManager.h"
#include "core/KaiShiUI.h"
#include "core/LoadSceneManager.h"
#include "sound/MusicManager.h"
#include "creatures/ChongWu.h"
#include "creatures/Player.h"
#include "engine/http/Http.h"
#include "engine/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "hud/BeiBaoUI.h"
#include "ui/GameUIManager.h"
#include "dialogue/JiaoHuUI.h"
#include "hud/PlayerUIXinXi.h"
#include "hud/SheZhiUI.h"
#include "hud/ShuXingUI.h"
#include "ui/TiShiManager.h"
#include "hud/ZanTingUI.h"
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
  ui.AddComponent<ZanTingUI>();
  // The panels below the shell; the HUD shows with the first map, the bag when opened.
  engine::Object& hud = scene.CreateObject("PlayerUI", &ui);
  PlayerUIXinXi* playerUI = hud.AddComponent<PlayerUIXinXi>();
  shell->SetPlayerUI(hud, [h = engine::Ref<PlayerUIXinXi>(playerUI)] {
    if (PlayerUIXinXi* shown = h.Get()) shown->SetUI();
  });
  shell->SetCommunityLink(config.settings.community_group_url);
  // The HUD frames the minimap's picture itself.
  MiNiMapRanderTexture* miniMap = scene.CreateObject("MiNiMap", &hud).AddComponent<MiNiMapRanderTexture>();
  miniMap->ownImage = false;
  miniMap->RT_X = miniMap->RT_Y = 256;
  hud.SetActive(false);
  engine::Object& sheet = scene.CreateObject("ShuXingUI", &ui);
  ShuXingUI* shuXing = sheet.AddComponent<ShuXingUI>();
  shell->SetShuXingUI(sheet, [s = engine::Ref<ShuXingUI>(shuXing)] {
    if (ShuXingUI* shown = s.Get()) shown->SetUI();
  });
  sheet.SetActive(false);
  // The start screens, over everything else of the shell; the shell shows them after start-up.
  engine::Object& start = scene.CreateObject("KaiShiUI", &ui);
  KaiShiUI* kaiShi = start.AddComponent<KaiShiUI>();
  kaiShi->storeLoginClientId = config.settings.store_login_client_id;
  kaiShi->askLanguage = config.askLanguage;
  shell->SetKaiShiUI(start, [k = engine::Ref<KaiShiUI>(kaiShi)] {
    if (KaiShiUI* screens = k.Get()) screens->GameStart();
  });
  start.SetActive(false);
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
