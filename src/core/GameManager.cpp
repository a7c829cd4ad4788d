/*
 * Takes the game from the version check through service start-up to map loading and autosaves. The
 * version reply leads either to GameStart or to a modal prompt, whose retry button starts the
 * check again. GameStart sets gameIsStart only after every service has started, and the timers,
 * the save on quit and the backup on a map change all wait for that flag. A map load is split in
 * two: LoadMap hides the character and remembers the spawn point, and the progress callback ends
 * in FinishLoad, which places and shows the character.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/ContentCheck.h"
#include "core/LoadSceneManager.h"
#include "core/Managers.h"
#include "core/VersionCheck.h"
#include "creatures/ChongWu.h"
#include "creatures/Player.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/TableLoader.h"
#include "data/TextJoin.h"
#include "data/rows/Map.h"
#include "engine/http/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "save/SaveStoreError.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingUI.h"
#include "ui/TiShiManager.h"
#include "world/CameraFollw.h"
#include "world/ChangJingManager.h"
#include "world/MapScenes.h"

namespace {
// Not owned. It is null until Awake and again after OnDestroy.
GameManager* instance = nullptr;

std::string Text(const std::string& key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

// Picks the unit by size and rounds down: 119 minutes stay minutes, 120 become 2 hours, 2879 are
// 47 hours and 2880 are 2 days.
std::string AgeText(std::filesystem::file_time_type when) {
  const auto age = std::filesystem::file_time_type::clock::now() - when;
  // A file time ahead of the clock, as after the clock was set back, gives a negative age; it is
  // raised to 0 and reads as less than a minute.
  const long minutes = std::max<long>(
      0, static_cast<long>(std::chrono::duration_cast<std::chrono::minutes>(age).count()));
  if (minutes < 1) return Text("Text_ShiJian_BuDaoYiFen");
  if (minutes == 1) return Text("Text_ShiJian_YiFen");
  if (minutes < 120) return tables::Fill(Text("Text_ShiJian_Fen"), {std::to_string(minutes)});
  if (minutes < 48 * 60) {
    return tables::Fill(Text("Text_ShiJian_XiaoShi"), {std::to_string(minutes / 60)});
  }
  return tables::Fill(Text("Text_ShiJian_Tian"), {std::to_string(minutes / (24 * 60))});
}

/// One line for the player, in the player's language, when the store could not be read: where
/// it went and what took its place. Empty when the store opened as it was.
std::string DamageNote(const SaveManager& save) {
  const auto& moved = save.MovedAsidePath();
  if (!moved) return "";
  // Only a restored state has an age to tell. Without one the last text is used, which names just
  // the file moved aside.
  if (save.RestoredFrom()) {
    const std::string file = moved->string();
    const std::string age = AgeText(save.RestoredTime());
    // The store itself, read up to the damage in its journal.
    if (save.RestoredFrom() == moved) return tables::Fill(Text("TS_CunDang_RiZhi"), {file, age});
    if (save.DamageKind() == SaveManager::Damage::Older) {
      return tables::Fill(Text("TS_CunDang_JiuBan"), {file, age});
    }
    return tables::Fill(Text("TS_CunDang_HuiFu"), {file, age});
  }
  return tables::Fill(Text("TS_CunDang_XinJueSe"), {moved->string()});
}

}  // namespace

GameManager* GameManager::Instance() {
  return instance;
}

void GameManager::Awake() {
  instance = this;
  IMapTravel::Install(this);
}

void GameManager::OnDestroy() {
  // A newer manager may have woken before this one goes, and its registration must survive.
  if (instance == this) instance = nullptr;
  IMapTravel::Uninstall(this);
}

void GameManager::Start() {
  engine::Platform::KeepScreenOn();
  StartVersionCheck();
}

// ---- version check -------------------------------------------------------------------------

void GameManager::StartVersionCheck() {
  // Without a server the game starts at once, inside this call, with no request and no verdict.
  if (config.settings.update_base_url.empty()) {
    engine::Log::Info("version check skipped: no update server is set");
    GameStart();
    return;
  }
  // One request at a time: a further call while a reply is pending is dropped. OnVersionReply
  // clears the flag.
  if (checking) return;
  checking = true;
  const std::string url = config.settings.update_base_url + std::string(kVersionDocumentPath);
  engine::Log::Info("checking the published version at " + url);
  // The reply arrives later, so the callback holds a Ref and tests it; a reply that finds no
  // manager is dropped.
  engine::Ref<GameManager> self(this);
  engine::Http::Instance().Get(
      url,
      [self](const engine::HttpResult& reply) {
        if (GameManager* gm = self.Get()) {
          if (reply.IsConnectionError()) engine::Log::Warning("version request: " + reply.error);
          gm->OnVersionReply(!reply.IsConnectionError(), reply.status, reply.body);
        }
      },
      engine::Http::kDefaultTimeoutMs, kVersionDocumentMaxBytes);
}

void GameManager::OnVersionReply(bool transportOk, long status, const std::string& body) {
  // Cleared before the verdict is acted on, so that the retry button of the network prompt can
  // send a new request.
  checking = false;
  switch (JudgeVersionReply(transportOk, status, body, config.installedVersion)) {
    case VersionVerdict::Start:
      GameStart();
      return;
    // Neither this case nor the network case calls GameStart, so gameIsStart stays false behind
    // the prompt and nothing is loaded or saved.
    case VersionVerdict::Update:
      engine::Log::Warning("a newer version is published; installed " + config.installedVersion);
      if (TiShiManager* tishi = TiShiManager::Instance()) {
        const VersionPromptText t = VersionPrompt(
            VersionVerdict::Update, LanguageDataManager::Instance().CurrentLanguage());
        tishi->SetQiangZhiTiShi(t.title, t.content, t.button, [this] { GengXinGame(); });
      }
      return;
    case VersionVerdict::Network:
      engine::Log::Warning("version check failed (status " + std::to_string(status) + ")");
      ShowNetworkPrompt();
      return;
  }
}

void GameManager::ShowNetworkPrompt() {
  if (TiShiManager* tishi = TiShiManager::Instance()) {
    const VersionPromptText t =
        VersionPrompt(VersionVerdict::Network, LanguageDataManager::Instance().CurrentLanguage());
    tishi->SetQiangZhiTiShi(t.title, t.content, t.button, [this] { ChongXinYanZheng(); });
  }
}

void GameManager::ChongXinYanZheng() {
  // Closed first, because the new check may end in a modal box of its own, which a later close
  // would take away.
  if (TiShiManager* tishi = TiShiManager::Instance()) tishi->CloseQiangZhiTiShi();
  StartVersionCheck();
}

void GameManager::GengXinGame() {
  // The prompt is left open, so the player comes back from the browser to the same update message.
  engine::Platform::OpenUrl(config.settings.store_page_url);
}

// ---- start-up ------------------------------------------------------------------------------

void GameManager::GameStart() {
  // Stays false through the whole start-up. The early returns below therefore leave autosave and
  // the save on quit switched off, and nothing is written over a store that could not be opened.
  gameIsStart = false;
  try {
    Managers::m_Excel->Load(config.contentDir);
    ContentReport report;
    // Runs on the loaded tables and before the save is opened, so broken content ends start-up
    // without touching the store.
    CheckGameContent(Managers::m_Excel->Loader(), config.contentDir, report);
    if (!report.Empty()) throw ContentError(report.TakeLines());
    RegisterMapScenes(GetRuntime().Loader(), config.contentDir);

    SaveManager& save = *Managers::m_Save;
    // Set before Open, so that the check is in place for both the opening and the loading of the
    // records.
    save.SetRecordCheck(&DataManager::CheckRecords);
    save.Open(config.dataDir / "save.db", config.settings.save_password);
    Managers::m_Data->LoadGameDate();
    // Either step may have found the store unreadable, moved it aside and restored a backup.
    if (const std::string note = DamageNote(save); !note.empty()) {
      engine::Log::Error(
          std::string("save: the store was kept aside (") + save.MovedAsideReason() + "); " +
          (save.RestoredFrom() ? "the newest good state was restored" : "a new character begins"));
      if (TiShiManager* tishi = TiShiManager::Instance()) {
        tishi->SetQiangZhiTiShi(Text("TS_CunDang"), note, Text("Text_QueDing"), [] {
          if (TiShiManager* t = TiShiManager::Instance()) t->CloseQiangZhiTiShi();
        });
      }
    }
    LogLoadedRecords();

    // The managers start only after the tables and the player's records are loaded. A ContentError
    // or SaveStoreError thrown by one of them still ends in the handlers below.
    Managers::m_Item->Init();
    Managers::m_Affixes->Init();
    Managers::m_Player->Init();
    Managers::m_Quest->Init();
  } catch (const ContentError& e) {
    for (const std::string& line : e.Lines()) engine::Log::Error(line);
    engine::Log::Error("the content is broken; the game cannot start");
    // The failure is passed on as state, not as an exception: the caller learns of it by reading
    // FatalExitCode after the call.
    fatalExitCode = 1;
    return;
  } catch (const SaveStoreError& e) {
    engine::Log::Error(std::string("the save store cannot be used: ") + e.what());
    fatalExitCode = 1;
    return;
  }
  // From here Update counts time, so autosaves already run while the start screens are open,
  // before a map is loaded.
  gameIsStart = true;
  engine::Log::Info("services started");
  if (GameUIManager* ui = GameUIManager::Instance()) ui->OpenCloseStartUI(true);
}

void GameManager::LogLoadedRecords() {
  DataManager& data = *Managers::m_Data;
  const PlayerDate& player = data.GetPlayerDate();
  // Only the start of the UID: the store keeps it hidden, the log should not spell it out.
  const std::string uid = data.PlayerUID().substr(0, 6) + "...";
  engine::Log::Info("account " + uid + ": character level " + std::to_string(player.PlayerLevel) +
                    ", gold " + std::to_string(player.JinBiConst) + ", experience " +
                    std::to_string(player.PlayerEXP));
}

// ---- autosave ------------------------------------------------------------------------------

void GameManager::Update(float dt) {
  // Neither timer moves before the services are up, so the first timed autosave comes 60 s after
  // start-up, not 60 s after launch.
  if (!gameIsStart) return;
  time += dt;
  backupTime += dt;
  if (time >= saveGameTime) {
    Autosave();
    // Reset whether or not the save worked, so a failed save is tried again after another 60 s
    // instead of on every frame.
    time = 0.0f;
  }
}

void GameManager::Autosave() {
  DataManager& data = *Managers::m_Data;
  TiShiManager* tishi = TiShiManager::Instance();
  // Any result but 0 is a failure. The return below then skips the checkpoint, the count and the
  // backup; backupTime keeps growing, so a backup that is due is made with the next save that
  // works.
  if (data.SaveGameDate() != 0) {
    // The store logged why; the save indicator stays up and the error line says that progress
    // is not being kept.
    if (tishi) {
      tishi->SetSaveTiShi(true);
      tishi->SetCuoWuTiShi(tables::Fill(Text("TS_CunDang_ShiBai"), {data.SaveError()}));
    }
    return;
  }
  // An indicator still showing here was left by an earlier failed save, and this success takes it
  // down.
  if (tishi && tishi->IsSaveShown()) tishi->SetSaveTiShi(false);
  // Fold the journal into the store: a journal damaged later can then cost at most the saves
  // of the next minute.
  try {
    Managers::m_Save->Checkpoint();
  } catch (const SaveStoreError& e) {
    // Not a failed save: SaveGameDate has already succeeded, so the count and a due backup go
    // ahead.
    engine::Log::Warning(std::string("save: the journal stays for now: ") + e.what());
  }
  ++autosaveCount;
  engine::Log::Info("autosaved (" + std::to_string(autosaveCount) + ")");
  // The backup timer is tested only here, after a successful save. With 60 s between saves and 600
  // s between backups, that is about every tenth autosave while the player stays on one map.
  if (backupTime >= backupGameTime) BackUpSave();
}

void GameManager::SaveOnQuit() {
  // Before start-up has finished there is no loaded progress to write.
  if (!gameIsStart) return;
  Autosave();
  engine::Log::Info("saved on quit");
}

void GameManager::BackUpSave() {
  // Reset before the attempt, so a failed backup is not repeated at each autosave but waits
  // another 600 s or for the next map change.
  backupTime = 0.0f;
  try {
    Managers::m_Save->BackUp();
    ++backupCount;
    engine::Log::Info("save: backed up (" + std::to_string(backupCount) + ")");
  } catch (const SaveStoreError& e) {
    engine::Log::Warning(std::string("save: no backup this time: ") + e.what());
  }
}

// ---- maps ----------------------------------------------------------------------------------

void GameManager::JinRuGame() {
  if (GameUIManager* ui = GameUIManager::Instance()) ui->XiaoHuiDengLu();
  LoadMap("Map0", 0);
}

void GameManager::LoadMap(const std::string& mapName, int weiZhiID) {
  // Only names of the map table reach the scene loader.
  if (!Managers::m_Excel->Get<tables::Map>(mapName)) {
    engine::Log::Error("no map named \"" + mapName + "\" in the map table");
    return;
  }
  // The character stays inactive during the load; FinishLoad activates it again once it stands at
  // its spawn point.
  if (engine::Object* player = PlayerObject.Get(); player && player->ActiveSelf()) {
    player->SetActive(false);
  }
  if (GameUIManager* ui = GameUIManager::Instance()) {
    ui->OpenClosePlayerUI(false);  // the HUD belongs to a loaded map
    ui->OpenCloseLoading(true);
  }
  // This also restarts the backup timer, so the next timed backup is counted from the map change.
  if (gameIsStart) BackUpSave();  // each map change keeps a generation of the save
  // FinishLoad reads this when the load ends. It must be set before LoadScene, whose callback
  // leads there.
  playerZuoBiao = weiZhiID;
  Managers::m_Scene->LoadScene(mapName, [this](float f) { LoadJinDu(f); });
}

void GameManager::LoadJinDu(float f) {
  // Progress below 1 only moves the bar, so 0.4 sets it to 0.4. A value of 1 or more means the map
  // is loaded and goes to FinishLoad instead.
  if (f < 1.0f) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->GetLoadingUI().SetLoadingTiao(f);
    return;
  }
  FinishLoad();
}

void GameManager::FinishLoad() {
  if (GameUIManager* ui = GameUIManager::Instance()) ui->OpenCloseLoading(false);
  if (CameraFollw* camera = CameraManager.Get()) camera->OpenCloseZheZhao(true);
  ChangJingManager* map = ChangJingManager::Instance();
  // A map without a scene manager has no spawn point to ask for, so the character stays inactive
  // and the HUD closed.
  if (!map) {
    engine::Log::Error("the loaded map has no scene manager");
    return;
  }
  // Placed while still inactive, so the character is never seen at its position from the previous
  // map.
  PlaceCharacter(map->JinRuMap(playerZuoBiao));
  if (engine::Object* player = PlayerObject.Get()) player->SetActive(true);
  if (GameUIManager* ui = GameUIManager::Instance()) ui->OpenClosePlayerUI(true);
  // Comes last, when the character is placed and active and the HUD is open.
  if (Player* character = Player::Instance()) character->Init();
}

void GameManager::PlaceCharacter(engine::Vec2 position) {
  engine::Object* player = PlayerObject.Get();
  if (!player) return;
  player->SetPosition(position);
  // Must follow SetPosition, because the pet is placed from the position the character has now.
  if (ChongWu* pet = ChongWu::Instance()) pet->ChuShiHuaZuoBiao(player->Position());
}

void GameManager::SetPlayerZuoBiao() {
  engine::Object* player = PlayerObject.Get();
  ChangJingManager* map = ChangJingManager::Instance();
  // Does nothing while there is no character or no loaded map.
  if (player && map) player->SetPosition(map->GetPlayerV3(0));
}

engine::Vec2 GameManager::GetPingMuSize() const {
  return engine::Platform::ScreenSize();
}
