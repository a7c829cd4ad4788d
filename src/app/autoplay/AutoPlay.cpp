#include "app/autoplay/AutoPlay.h"

#include "app/autoplay/AutoPlayErrands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/GuaiWu.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Map.h"
#include "data/rows/Quest.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "quests/QuestClass.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "save/DataManager.h"
#include "hud/PlayerUIXinXi.h"
#include "world/ChangJingManager.h"
#include "world/ChuanSongDian.h"

namespace {

constexpr double kDecisionPeriod = 0.25;   // seconds between choices of what to do
constexpr double kPopulationPeriod = 5.0;  // seconds between monster counts
constexpr double kSettleTime = 3.0;        // a map is counted once it has been entered this long
constexpr double kTravelGiveUp = 120.0;    // a walk to a teleport point that takes longer fails
constexpr double kBlockedFor = 300.0;      // ...and that point is left alone this long
constexpr double kLootDelay = 0.7;         // drops are still jumping before this
constexpr double kLootGiveUp = 4.0;
constexpr float kLootRange = 160.0f;
constexpr float kWaypointReached = 6.0f;
constexpr float kBodyRadius = 10.0f;  // the character's collider
constexpr float kSlimRadius = 6.0f;   // fits the path grid's cells beside a one-tile gap
constexpr double kOutfitPeriod = 2.0;
constexpr double kTownTripGap = 180.0;  // at most one walk home in this many seconds
constexpr int32_t kPotionsCarried = 15;
constexpr float kDrinkBelow = 0.65f;  // life fraction below which a potion is drunk
constexpr float kNewcomerDrinksBelow = 0.30f;  // ...by someone who has not learnt that yet
constexpr int32_t kHerbsWanted = 15;     // fewer herbs than this: pick the ones nearby
constexpr float kHerbDetour = 500.0f;    // ...if they grow within this distance
constexpr int32_t kHerbIDs = 31;         // herbs are the items 3101 to 3199
constexpr double kHerbPause = 90.0;      // seconds of hunting between two herb walks
constexpr double kStalledAfter = 300.0;  // no kill for this long in a field: go home and back
constexpr double kErrandGiveUp = 1200.0;  // a quest's field is hunted this long at a stretch
constexpr double kErrandPause = 1800.0;   // ...and then left alone this long
constexpr double kTooHardWithin = 600.0;  // a second death on a field this soon after the first
constexpr double kTooHardFor = 1200.0;    // ...sets the field aside this long
constexpr double kGatherGiveUp = 60.0;  // a spot not reached (or finished) by then is left  //
                                        // seconds between looks into the bag

float Average(MinMaxClass m) {
  return (static_cast<float>(m.min) + static_cast<float>(m.max)) / 2.0f;
}

float WeaponDamage(const ItemClass& item) {
  return Average(item.AttackRange() == AttackRangeEnum::Melee ? item.Damage() : item.Damage_R());
}

bool HealsLife(const ItemClass& item) {
  for (const ItemEffect& e : item.ItemXiaoGuo()) {
    if (e.LeiXing() == static_cast<int32_t>(ItemEffectLeiXing::AddHP)) return true;
  }
  return false;
}

std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
  return buf;
}

engine::Vec2 PlayerPosition(const Player& p) {
  if (const engine::Rigidbody2D* rb = p.Rbody()) return rb->Position();
  return p.GetObject().Position();
}

}  // namespace

bool ParseAutoPlayProfile(const std::string& name, AutoPlayProfile& profile) {
  if (name == "default") {
    profile = AutoPlayProfile::Default;
  } else if (name == "newcomer") {
    profile = AutoPlayProfile::Newcomer;
  } else {
    return false;
  }
  return true;
}

// ---- queries ---------------------------------------------------------------------------------

int32_t AutoPlay::Level() const {
  return PlayerManager::Instance().PlayerLevel();
}

int AutoPlay::Kills() const {
  const Player* p = Player::Instance();
  return p ? p->KillCount() : 0;
}

int AutoPlay::Deaths() const {
  const Player* p = Player::Instance();
  return p ? p->DeathCount() : 0;
}

int AutoPlay::PickedUp() const {
  const Player* p = Player::Instance();
  return p ? p->ShiQuCount() : 0;
}

std::string AutoPlay::MapName() const {
  return currentMap.empty() ? "-" : currentMap;
}

std::string AutoPlay::ProgressLine() const {
  const PlayerManager& pm = PlayerManager::Instance();
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "%7s  %-5s level %2d  EXP %6lld/%-6lld gold %6d  kills %4d  deaths %2d  "
                "picked up %4d  bag %2zu/%d  life %lld  damage %lld-%lld  defence %d  potions %d "
                "(belt %d)",
                Clock(GetRuntime().Time()).c_str(), MapName().c_str(), pm.PlayerLevel(),
                static_cast<long long>(pm.PlayerEXP()), static_cast<long long>(pm.PlayerEXPMax()),
                pm.PlayerJinBi(), Kills(), Deaths(), PickedUp(), pm.InventoryList().size(),
                pm.InventoryMax(), static_cast<long long>(pm.PlayerHPMax()),
                static_cast<long long>(pm.PlayerDamage().min),
                static_cast<long long>(pm.PlayerDamage().max), pm.PlayerDefense(),
                autoplay::LifePotions(), autoplay::BeltPotions());
  return buf;
}

// ---- the frame -------------------------------------------------------------------------------

void AutoPlay::Update(float dt) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  std::ostream& o = out ? *out : std::cout;
  const double now = GetRuntime().Time();
  if (!entered) {
    if (!game->GameIsStart()) return;
    o << "autoplay: entering the game at level " << Level() << '\n';
    // As a careful player sets it in the settings panel: drink while a second hit still leaves
    // room, not at half life when a strong blow kills before the next check.
    PlayerManager::Instance().SetHeYao(0, Newcomer() ? kNewcomerDrinksBelow : kDrinkBelow);
    game->JinRuGame();
    entered = true;
    return;
  }
  Account(dt);
  if (now >= nextMinute) {
    o << ProgressLine() << '\n' << std::flush;
    RecordMinute();
    nextMinute += 60.0;
  }
  Player* p = Player::Instance();
  ChangJingManager* map = ChangJingManager::Instance();
  const LoadSceneManager* loader = LoadSceneManager::Instance();
  if (!p || !map || (loader && loader->IsLoading()) || !p->GetObject().ActiveInHierarchy()) {
    if (p) p->SetJoystick(0, 0);
    return;
  }
  if (map != currentManager.Get()) {
    currentManager = engine::Ref<ChangJingManager>(map);
    currentMap = map->ChangJingIDValue();
    mapEnteredAt = now;
    travelTarget.Reset();
    lootTarget.Reset();
    lootSeen.clear();
    lootGivenUp.clear();
    way.clear();
    mapsVisited.push_back(currentMap);
    o << Clock(now) << "  entered " << currentMap << " at level " << Level() << '\n';
    SetHunting(true);
    if (map->GuaiTable().empty()) Errands();
  }
  if (levelTimes.empty() || levelTimes.back().first != Level()) {
    if (!levelTimes.empty()) o << Clock(now) << "  level " << Level() << '\n';
    levelTimes.emplace_back(Level(), now / 60.0);
  }
  if (now >= nextPopulationCheck) {
    CheckPopulation();
    nextPopulationCheck = now + kPopulationPeriod;
  }
  if (p->IsDead()) {
    if (Deaths() != lastDeaths) NoteDeath();
    // Nothing to steer while waiting for the return to town.
    p->SetJoystick(0, 0);
    travelTarget.Reset();
    lootTarget.Reset();
    return;
  }
  if (now >= nextOutfit) {
    if (map->GuaiTable().empty()) {
      Errands();
    } else {
      Outfit();
    }
    nextOutfit = now + kOutfitPeriod;
  }
  if (now >= nextDecision) {
    Decide();
    nextDecision = now + kDecisionPeriod;
  }
  Steer();
}

void AutoPlay::SetHunting(bool on) {
  Player* p = Player::Instance();
  if (Newcomer()) on = false;  // fights by hand only
  if (!p || p->IsZiDongDaGuai() == on) return;
  // Through the HUD's switch, as a player's press goes, so its indicator follows.
  if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) {
    hud->SetGuaJi();
  } else {
    p->SetGuaJi();
  }
}

// ---- choices ---------------------------------------------------------------------------------

void AutoPlay::Decide() {
  Player& p = *Player::Instance();
  const double now = GetRuntime().Time();
  if (ChuanSongDian* point = travelTarget.Get()) {
    const PlayerUIXinXi* hud = PlayerUIXinXi::Instance();
    if (hud && hud->ChuanSongMen() == point) {
      p.SetJoystick(0, 0);
      const std::string to = point->jinRuMapName;
      if (point->ChuanSong() != ChuanSongDian::kLoading) {
        blockedUntil[to] = now + kBlockedFor;
        travelTarget.Reset();
        SetHunting(true);
      }
      return;
    }
    if (now - travelStarted > kTravelGiveUp) {
      const engine::Vec2 at = PlayerPosition(p);
      engine::Log::Warning("autoplay: could not reach the way to " + point->jinRuMapName +
                           " from " + std::to_string(static_cast<int>(at.x)) + "," +
                           std::to_string(static_cast<int>(at.y)));
      blockedUntil[point->jinRuMapName] = now + kBlockedFor;
      travelTarget.Reset();
      SetHunting(true);
    }
    return;
  }
  if (ChooseTeleport()) return;

  if (DiaoLuoItem* drop = lootTarget.Get()) {
    if (!drop->GetObject().ActiveInHierarchy()) {
      lootTarget.Reset();
    } else if (now - lootStarted > kLootGiveUp) {
      lootGivenUp.emplace_back(drop);
      lootTarget.Reset();
    }
  }
  if (!lootTarget.Get() && !p.GongJiDuiXiang() && !PlayerManager::Instance().IsMan()) {
    if (DiaoLuoItem* drop = NearestLoot()) {
      lootTarget = engine::Ref<DiaoLuoItem>(drop);
      lootStarted = now;
    }
  }
  ChooseGathering();
}

// Bare hands hardly scratch a monster: without a weapon the character gathers (gold and
// materials) until it can buy one, fighting back only when attacked.
void AutoPlay::ChooseGathering() {
  Player& p = *Player::Instance();
  const double now = GetRuntime().Time();
  const ItemPtr& weapon = PlayerManager::Instance().ZhuangBei_Shou_L();
  const bool unarmed = !weapon || weapon->IsNaiJiu();
  CaiJiWuClass* current = gatherTarget.Get();
  if (!unarmed && Newcomer()) {
    HuntByHand();
    return;
  }
  if (!unarmed) {
    if (prey.Get()) {
      prey.Reset();
      SetHunting(true);
    }
    const bool gathering =
        current && current->GetObject().ActiveInHierarchy() && now - gatherStarted < kGatherGiveUp;
    if (gathering) return;
    if (current) {
      // Given up: hunt a while before the next herb (one that cannot be reached must not
      // hold the character forever). Done: on to the next spot a quest asks for.
      const bool done = !current->GetObject().ActiveInHierarchy();
      gatherTarget.Reset();
      herbsAfter = now + (done && QuestSpot() ? 0.0 : kHerbPause);
      SetHunting(true);
    }
    if (now < herbsAfter) return;
    if (CaiJiWuClass* herb = HerbNearby()) {
      gatherTarget = engine::Ref<CaiJiWuClass>(herb);
      gatherStarted = now;
      SetHunting(false);
      wayKey = nullptr;
    }
    return;
  }
  GuaiWu* hunted = prey.Get();
  const bool preyAlive = hunted && hunted->GetObject().ActiveInHierarchy() && !hunted->IsDead();
  if (preyAlive && now - preyStarted < kGatherGiveUp) return;
  prey.Reset();
  if (GuaiWu* next = WeakestPrey()) {
    prey = engine::Ref<GuaiWu>(next);
    preyStarted = now;
    gatherTarget.Reset();
    SetHunting(false);
    wayKey = nullptr;
    return;
  }
  if (current && current->GetObject().ActiveInHierarchy() && now - gatherStarted < kGatherGiveUp) {
    return;
  }
  gatherTarget.Reset();
  ChangJingManager* map = ChangJingManager::Instance();
  const engine::Vec2 at = PlayerPosition(p);
  CaiJiWuClass* best = nullptr;
  float bestDistance = 1e30f;
  for (CaiJiWuClass* spot : map->CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>()) {
    if (spot == current) continue;  // the one that took too long
    const float d = engine::Vec2::Distance(at, spot->GetObject().Position());
    if (d < bestDistance) {
      best = spot;
      bestDistance = d;
    }
  }
  if (!best) {
    SetHunting(true);
    return;
  }
  gatherTarget = engine::Ref<CaiJiWuClass>(best);
  gatherStarted = now;
  SetHunting(false);
  wayKey = nullptr;
}

// Without auto-fight: the nearest monster is walked up to, and in reach the states strike.
void AutoPlay::HuntByHand() {
  const double now = GetRuntime().Time();
  gatherTarget.Reset();
  GuaiWu* hunted = prey.Get();
  const bool alive = hunted && hunted->GetObject().ActiveInHierarchy() && !hunted->IsDead();
  if (alive && now - preyStarted < kGatherGiveUp) return;
  prey.Reset();
  if (GuaiWu* next = NearestFoe()) {
    prey = engine::Ref<GuaiWu>(next);
    preyStarted = now;
    wayKey = nullptr;
  }
}

namespace {

constexpr float kSkip = std::numeric_limits<float>::infinity();

/// The living monster of the map with the lowest `score(monster, distance)`; kSkip passes one
/// over. Null when every one is dead or passed over.
template <typename Score>
GuaiWu* LowestScoringMonster(Score score) {
  ChangJingManager* map = ChangJingManager::Instance();
  const engine::Vec2 at = PlayerPosition(*Player::Instance());
  GuaiWu* best = nullptr;
  float bestScore = kSkip;
  for (GuaiWu* g : map->GuaiFuJi().GetComponentsInChildren<GuaiWu>()) {
    if (g->IsDead()) continue;
    const float s = score(*g, engine::Vec2::Distance(at, g->GetObject().Position()));
    if (s < bestScore) {
      best = g;
      bestScore = s;
    }
  }
  return best;
}

}  // namespace

GuaiWu* AutoPlay::NearestFoe() const {
  return LowestScoringMonster([this](GuaiWu& g, float distance) {
    return &g == prey.Get() ? kSkip : distance;  // the one that took too long
  });
}

// A spot a gathering quest asks for is worth any walk on its field; and potions are brewed
// from herbs: with few in the bag, a herb close by is worth the walk.
CaiJiWuClass* AutoPlay::HerbNearby() const {
  const PlayerManager& pm = PlayerManager::Instance();
  if (CaiJiWuClass* wanted = QuestSpot()) return wanted;
  int32_t herbs = 0;
  for (const ItemPtr& item : pm.InventoryList()) {
    if (item && item->ItemID() / 100 == kHerbIDs) {
      herbs += item->ItemConut();
    }
  }
  if (herbs >= kHerbsWanted || pm.IsMan() || Player::Instance()->GongJiDuiXiang()) return nullptr;
  const engine::Vec2 at = PlayerPosition(*Player::Instance());
  CaiJiWuClass* best = nullptr;
  float bestDistance = kHerbDetour;
  for (CaiJiWuClass* spot :
       ChangJingManager::Instance()->CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>()) {
    if (spot->CaiJiLei() != CaiJiLeiXing::YaoCao) continue;
    const float d = engine::Vec2::Distance(at, spot->GetObject().Position());
    if (d < bestDistance) {
      best = spot;
      bestDistance = d;
    }
  }
  return best;
}

CaiJiWuClass* AutoPlay::QuestSpot() const {
  if (PlayerManager::Instance().IsMan() || Player::Instance()->GongJiDuiXiang()) return nullptr;
  const QuestDataManager& quests = QuestDataManager::Instance();
  const engine::Vec2 at = PlayerPosition(*Player::Instance());
  CaiJiWuClass* best = nullptr;
  float bestDistance = 1e30f;
  for (CaiJiWuClass* spot :
       ChangJingManager::Instance()->CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>()) {
    if (!quests.IsRenWu(ToInt(QuestEnum::CaiJi), spot->CaiJiID())) continue;
    const float d = engine::Vec2::Distance(at, spot->GetObject().Position());
    if (d < bestDistance) {
      best = spot;
      bestDistance = d;
    }
  }
  return best;
}

// Leave the town for the hunting grounds, and a hunting ground for a harder one once the
// character's level reaches that map's level and the point lets it through.
// The monster a bare-handed character can beat: peaceful (it only answers attacks), without
// damage resistance (a single point would be resisted away), the least life, the nearest.
GuaiWu* AutoPlay::WeakestPrey() const {
  return LowestScoringMonster([](GuaiWu& g, float distance) {
    if (g.IsZhuDong() || g.DamageRes() > 0) return kSkip;
    return static_cast<float>(g.HPMax()) + distance / 20.0f;
  });
}

bool AutoPlay::ChooseTeleport() {
  ChangJingManager* map = ChangJingManager::Instance();
  const double now = GetRuntime().Time();
  const int32_t level = Level();
  const bool hereMonsters = !map->GuaiTable().empty() || !map->JingYingTable().empty();
  const ItemPtr& weapon = PlayerManager::Instance().ZhuangBei_Shou_L();
  const bool unarmed = !weapon || weapon->IsNaiJiu();
  const std::vector<ChuanSongDian*> points = map->GetScene().FindComponents<ChuanSongDian>();
  auto open = [&](const ChuanSongDian* point) {
    const std::string& to = point->jinRuMapName;
    auto it = blockedUntil.find(to);
    return !to.empty() && (it == blockedUntil.end() || it->second <= now) &&
           point->JuJueText(level).empty();
  };
  auto pointTo = [&](const std::string& to) -> ChuanSongDian* {
    for (ChuanSongDian* point : points) {
      if (point->jinRuMapName == to && open(point)) return point;
    }
    return nullptr;
  };
  const bool wrongField = unarmed && map->ChangJingLevel() > 1;
  // Nothing killed for minutes: held up somewhere; a walk home and back starts afresh.
  const bool stalled = now - lastKillAt > kStalledAfter;
  if (hereMonsters && !Newcomer() && now - lastTownTrip > kTownTripGap &&
      (wrongField || stalled || autoplay::WantsTown())) {
    if (ChuanSongDian* home = pointTo("Map0")) {
      lastTownTrip = now;
      return Travel(home);
    }
  }
  // A quest's field first: straight there when a gate leads to it, else by way of the town.
  const std::string errand = unarmed ? std::string() : ErrandMap();
  if (!errand.empty() && errand != currentMap) {
    if (ChuanSongDian* point = pointTo(errand)) return Travel(point);
    if (!hereMonsters) {
      errandPausedUntil[errand] = now + kBlockedFor;  // the portal refuses: not yet
    } else if (Newcomer()) {
      // never back to town of its own accord
    } else if (ChuanSongDian* home = pointTo("Map0")) {
      return Travel(home);
    }
  }
  if (hereMonsters && errand == currentMap) return false;  // stay until it is done
  ChuanSongDian* best = nullptr;
  int32_t bestLevel = -1;
  for (ChuanSongDian* point : points) {
    if (!open(point)) continue;
    const tables::Map* row = ExcelDataManager::Instance().Get<tables::Map>(point->jinRuMapName);
    if (!row || row->Guais().empty()) continue;
    const bool harder = row->Level() > map->ChangJingLevel() && level >= row->Level();
    // Without a sound weapon, the gentlest field: its slimes pay for the smith.
    const bool pick = unarmed ? (bestLevel < 0 || row->Level() < bestLevel)
                              : row->Level() > bestLevel;
    if ((!hereMonsters || (harder && !unarmed)) && pick) {
      best = point;
      bestLevel = row->Level();
    }
  }
  return best && Travel(best);
}

// Two deaths on a field within minutes: its band does not fit yet. It is left alone for a
// while (its gates and its quests), and the easier field below serves meanwhile.
void AutoPlay::NoteDeath() {
  const double now = GetRuntime().Time();
  lastDeaths = Deaths();
  const ChangJingManager* map = ChangJingManager::Instance();
  if (!map || map->ChangJingLevel() <= 1) return;  // the first field has none below it
  auto it = lastDeathOn.find(currentMap);
  if (it != lastDeathOn.end() && now - it->second < kTooHardWithin) {
    blockedUntil[currentMap] = now + kTooHardFor;
    errandPausedUntil[currentMap] = now + kTooHardFor;
  }
  lastDeathOn[currentMap] = now;
}

bool AutoPlay::Travel(ChuanSongDian* point) {
  travelTarget = engine::Ref<ChuanSongDian>(point);
  travelStarted = GetRuntime().Time();
  lootTarget.Reset();
  SetHunting(false);
  wayKey = nullptr;
  return true;
}

// The field of the oldest business: the lowest one that holds an unfinished objective of a
// quest the character carries and whose level it has reached. A field where the errand has
// taken too long is left alone for a while, so a rare boss does not hold the character.
std::string AutoPlay::ErrandMap() {
  const double now = GetRuntime().Time();
  const ExcelDataManager& data = ExcelDataManager::Instance();
  QuestDataManager& quests = QuestDataManager::Instance();
  if (!errandMap.empty() && timeOnMap[errandMap] - errandSince > kErrandGiveUp) {
    errandPausedUntil[errandMap] = now + kErrandPause;
  }
  std::string best;
  int32_t bestLevel = 1 << 30;
  for (const QuestPtr& quest : quests.DangQianRenWuDic()) {
    if (!quest || quest->IsAllReached()) continue;
    const tables::Quest* row = data.Get<tables::Quest>(quest->ID());
    const tables::Map* field = row ? data.Get<tables::Map>(row->MapID()) : nullptr;
    if (!field || field->Guais().empty() || field->Level() > Level()) continue;
    if (auto it = errandPausedUntil.find(row->MapID()); it != errandPausedUntil.end() &&
                                                         it->second > now) {
      continue;
    }
    if (field->Level() < bestLevel) {
      best = row->MapID();
      bestLevel = field->Level();
    }
  }
  if (best != errandMap) {
    errandMap = best;
    errandSince = timeOnMap[best];  // the clock runs on the errand's field only
  }
  return best;
}

DiaoLuoItem* AutoPlay::NearestLoot() {
  ChangJingManager* map = ChangJingManager::Instance();
  const Player& p = *Player::Instance();
  const double now = GetRuntime().Time();
  const engine::Vec2 at = PlayerPosition(p);
  std::erase_if(lootGivenUp,
                [](const auto& r) { return !r.Get() || !r->GetObject().ActiveInHierarchy(); });
  DiaoLuoItem* best = nullptr;
  float bestDistance = kLootRange;
  for (DiaoLuoItem* drop : map->ItemFuJi().GetComponentsInChildren<DiaoLuoItem>()) {
    auto [it, isNew] = lootSeen.try_emplace(drop, now);
    if (isNew || now - it->second < kLootDelay) continue;
    const bool givenUp = std::any_of(lootGivenUp.begin(), lootGivenUp.end(),
                                     [drop](const auto& r) { return r.Get() == drop; });
    if (givenUp) continue;
    const float d = engine::Vec2::Distance(at, drop->GetObject().Position());
    if (d < bestDistance) {
      best = drop;
      bestDistance = d;
    }
  }
  return best;
}

// What a player does in the bag between fights: a stronger weapon in the main hand, a piece
// for every empty slot or with more defence, life potions on the belt, and the points of each
// level split between strength and vitality.
void AutoPlay::Outfit() {
  PlayerManager& pm = PlayerManager::Instance();
  const std::vector<ItemPtr> bag = pm.InventoryList();  // using items changes the list
  for (const ItemPtr& item : bag) {
    if (!item) continue;
    item->GetMiaoShu();  // as the item page does: whether it can be used depends on the character
    if (item->IsNoUse() || item->IsNaiJiu()) continue;
    const int32_t kind = item->ItemLeiXing();
    bool better = false;
    if (IsWuQiLeiXing(kind)) {
      const ItemPtr& weapon = pm.ZhuangBei_Shou_L();
      better = !weapon || weapon->IsNaiJiu() || WeaponDamage(*item) > WeaponDamage(*weapon);
    } else if (kind >= static_cast<int32_t>(ItemLeiXing::TouKui) &&
               kind <= static_cast<int32_t>(ItemLeiXing::JieZhi)) {
      // A shield would push a two-handed weapon into the bag, to be sold with the junk.
      const ItemPtr& weapon = pm.ZhuangBei_Shou_L();
      if (kind == static_cast<int32_t>(ItemLeiXing::DunPai) && weapon && weapon->IsShuangShou()) {
        continue;
      }
      const ItemPtr current = pm.GetDangQianZhuangBei(item, 0);
      better = !current || current->IsNaiJiu() || item->Defense() > current->Defense();
    } else if (HealsLife(*item)) {
      pm.FangRuItem(item);
      continue;
    }
    if (better && pm.UseItem(item, 0) == 0) ++equipped;
  }
  while (pm.ShengYuDian() > 0) {
    pm.AddShuXingDian(pointsSpent % 2 == 0 ? PlayerManager::kStrCode : PlayerManager::kVitCode, 1);
    ++pointsSpent;
  }
}

namespace {

// Buys from a trader's stock the strongest weapon the character can use and pay for, when it
// beats the one in hand: the buy action of the item page.
bool BuyWeapon(NPC& npc, autoplay::Ledger& ledger) {
  PlayerManager& pm = PlayerManager::Instance();
  if (pm.IsMan()) return false;
  const ItemPtr& weapon = pm.ZhuangBei_Shou_L();
  float best = weapon && !weapon->IsNaiJiu() ? WeaponDamage(*weapon) : 0.0f;
  ItemPtr pick;
  for (const ItemPtr& item : npc.XieDaiItemsList()) {
    if (!item || !IsWuQiLeiXing(item->ItemLeiXing())) continue;
    item->GetMiaoShu();
    if (item->IsNoUse()) continue;
    if (item->GetJiaGe_Buy() > pm.PlayerJinBi() || WeaponDamage(*item) <= best) continue;
    best = WeaponDamage(*item);
    pick = item;
  }
  if (!pick) return false;
  ledger.boughtSpent += pick->GetJiaGe_Buy();
  pm.RemoveJinBi(pick->GetJiaGe_Buy());
  pm.AddBeiBaoItem(pick);
  npc.GouMaiItem(pick);
  return true;
}

}  // namespace

void AutoPlay::Shop() {
  for (NPC* npc : ChangJingManager::Instance()->AllNPC()) {
    if (npc && BuyWeapon(*npc, ledger)) ++bought;
  }
}

// In town: wear the upgrades, settle the quests, then sell, repair, brew and buy.
void AutoPlay::Errands() {
  Account(0.0);
  const int32_t before = PlayerManager::Instance().PlayerJinBi();
  const int64_t paid = ledger.repairSpent + ledger.potionSpent + ledger.boughtSpent;
  Quests();
  Outfit();  // the rewards first: what is worn is not sold
  if (Newcomer()) return;  // sells, repairs, brews and buys nothing
  autoplay::SellJunk(ledger);
  autoplay::RepairAll(ledger);
  autoplay::BrewPotions(ledger, kPotionsCarried);
  Shop();
  Outfit();  // the brewed potions onto the belt, a bought weapon into the hand
  // Sales and payments within one frame: count both, not only their difference.
  const int32_t after = PlayerManager::Instance().PlayerJinBi();
  const int64_t spent = ledger.repairSpent + ledger.potionSpent + ledger.boughtSpent - paid;
  goldSpent += spent;
  goldEarned += after - before + spent;
  lastGold = after;
}

void AutoPlay::Account(double dt) {
  const PlayerManager& pm = PlayerManager::Instance();
  if (Kills() != lastKills) {
    lastKills = Kills();
    lastKillAt = GetRuntime().Time();
  }
  const int32_t gold = pm.PlayerJinBi();
  if (lastGold >= 0) {
    if (gold > lastGold) goldEarned += gold - lastGold;
    if (gold < lastGold) goldSpent += lastGold - gold;
  }
  lastGold = gold;
  if (!currentMap.empty()) timeOnMap[currentMap] += dt;
  for (const ItemPtr& item : pm.InventoryList()) {
    const int32_t kind = item ? item->ItemLeiXing() : -1;
    const bool equipment = IsWuQiLeiXing(kind) ||
                           (kind >= static_cast<int32_t>(ItemLeiXing::TouKui) &&
                            kind <= static_cast<int32_t>(ItemLeiXing::JieZhi));
    if (equipment) {
      bestQuality = std::max(bestQuality, static_cast<int32_t>(item->ItemQualityEnum()));
    }
  }
}

const char* AutoPlay::RecordHeader() {
  return "minute,level,exp,kills,deaths,gold,earned,spent,repair,potions,quality,map,quests";
}

void AutoPlay::SetRecord(std::ostream& o) {
  record = &o;
  o << RecordHeader() << '\n';
}

void AutoPlay::RecordMinute() {
  if (!record) return;
  const PlayerManager& pm = PlayerManager::Instance();
  *record << static_cast<long>(std::lround(GetRuntime().Time() / 60.0)) << ',' << Level() << ','
          << pm.PlayerEXP() << ',' << Kills() << ',' << Deaths() << ',' << pm.PlayerJinBi() << ','
          << goldEarned << ',' << goldSpent << ',' << ledger.repairSpent << ','
          << ledger.potionSpent << ',' << bestQuality << ',' << MapName() << ','
          << questsHandedIn << '\n'
          << std::flush;
}

void AutoPlay::Quests() {
  QuestDataManager& quests = QuestDataManager::Instance();
  for (const tables::Quest& row : ExcelDataManager::Instance().GetList<tables::Quest>()) {
    const int32_t id = row.ID();
    if (quests.IsJieShou(id)) {
      if (!quests.IsDaCheng(id)) continue;
      if (quests.TiJiaoRenWu(*quests.IsJieShou(id)) == QuestDataManager::kTiJiaoWanCheng) {
        ++questsHandedIn;
        (out ? *out : std::cout) << Clock(GetRuntime().Time()) << "  quest " << id
                                 << " handed in\n";
      }
    } else if (!quests.IsWanCheng(id) && quests.IsKeJie(id)) {
      quests.AddRenWu(std::make_shared<QuestClass>(id));
    }
  }
}

// ---- the thumb -------------------------------------------------------------------------------

// The way is asked for with the body's own width first. A gap one tile wide is too narrow for
// the path grid at that width, though the body passes it; a character that slipped through
// one (pushed, or after loot) asks again as a slimmer body, so it finds the way back out.
void AutoPlay::RequestPath(engine::Vec2 to, float radius) {
  Player& p = *Player::Instance();
  engine::PathFinder& finder = engine::PathFinder::Of(GetRuntime());
  if (pathRequest) finder.Cancel(pathRequest);
  way.clear();
  wayIndex = 0;
  pathRequest = finder.StartPath(
      PlayerPosition(p), to, radius,
      [this, to, radius](const engine::PathResult& r) {
        pathRequest = 0;
        if (r.error && radius > kSlimRadius) {
          RequestPath(to, kSlimRadius);
          return;
        }
        way = r.error ? std::vector<engine::Vec2>{to} : r.vectorPath;
        wayIndex = 0;
      },
      Token());
}

void AutoPlay::SteerTo(engine::Vec2 target) {
  Player& p = *Player::Instance();
  const engine::Vec2 d = target - PlayerPosition(p);
  const float length = d.Length();
  if (length < 1.0f) {
    p.SetJoystick(0, 0);
    return;
  }
  p.SetJoystick(d.x / length, d.y / length);
}

void AutoPlay::Steer() {
  Player& p = *Player::Instance();
  if (ChuanSongDian* point = travelTarget.Get()) {
    FollowWay(point->GetObject().Position(), point);
    return;
  }
  if (DiaoLuoItem* drop = lootTarget.Get()) {
    SteerTo(drop->GetObject().Position());
    wayKey = nullptr;  // the way afterwards starts from here
    return;
  }
  if (GuaiWu* hunted = prey.Get()) {
    // In reach the states take over and strike.
    if (p.GongJiDuiXiang()) {
      p.SetJoystick(0, 0);
    } else {
      FollowWay(hunted->GetObject().Position(), hunted);
    }
    return;
  }
  CaiJiWuClass* spot = gatherTarget.Get();
  // At the spot (or in a fight) the states take over: gathering, or hitting back.
  if (spot && !p.CaiJiDuiXiang() && !p.GongJiDuiXiang()) {
    FollowWay(spot->GetObject().Position(), spot);
    return;
  }
  p.SetJoystick(0, 0);
}

void AutoPlay::FollowWay(engine::Vec2 target, const void* key) {
  Player& p = *Player::Instance();
  const double now = GetRuntime().Time();
  const engine::Vec2 at = PlayerPosition(p);
  if (key != wayKey) {
    wayKey = key;
    RequestPath(target, kBodyRadius);
    lastProgressAt = now;
    lastProgressPos = at;
  }
  if (engine::Vec2::Distance(at, lastProgressPos) > 10.0f) {
    lastProgressAt = now;
    lastProgressPos = at;
  } else if (now - lastProgressAt > 5.0) {
    RequestPath(target, kBodyRadius);  // held up: look for the way again
    lastProgressAt = now;
  }
  while (wayIndex < way.size() && engine::Vec2::Distance(at, way[wayIndex]) < kWaypointReached) {
    ++wayIndex;
  }
  if (way.empty() && pathRequest) {
    p.SetJoystick(0, 0);
  } else if (wayIndex < way.size()) {
    SteerTo(way[wayIndex]);
  } else {
    SteerTo(target);
  }
}

// ---- the record ------------------------------------------------------------------------------

void AutoPlay::CheckPopulation() {
  ChangJingManager* map = ChangJingManager::Instance();
  if (!map || GetRuntime().Time() - mapEnteredAt < kSettleTime) return;
  const int alive = static_cast<int>(map->GuaiFuJi().GetComponentsInChildren<GuaiWu>().size());
  Population& pop = populations[currentMap];
  pop.min = pop.min < 0 ? alive : std::min(pop.min, alive);
  pop.max = std::max(pop.max, alive);
}

int AutoPlay::Finish(double wallSeconds) {
  std::ostream& o = out ? *out : std::cout;
  const double simulated = GetRuntime().Time();
  const int saved = entered ? DataManager::Instance().SaveGameDate() : -1;
  const PlayerManager& pm = PlayerManager::Instance();
  o << ProgressLine() << '\n';
  o << "autoplay summary\n";
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "  simulated %.0f s in %.1f s of wall time: %.0f simulated s per wall s\n",
                simulated, wallSeconds, wallSeconds > 0 ? simulated / wallSeconds : 0.0);
  o << buf;
  const int32_t first = levelTimes.empty() ? pm.PlayerLevel() : levelTimes.front().first;
  o << "  level " << first << " -> " << pm.PlayerLevel() << "  (EXP " << pm.PlayerEXP() << "/"
    << pm.PlayerEXPMax() << ")\n";
  o << "  level by simulated minute:";
  for (double minute = 10; minute <= simulated / 60.0 + 1e-9; minute += 10) {
    int32_t at = first;
    for (const auto& [lv, when] : levelTimes) {
      if (when <= minute) at = lv;
    }
    o << "  " << static_cast<int>(minute) << ":" << at;
  }
  o << '\n';
  o << "  kills " << Kills() << ", deaths " << Deaths() << ", items picked up " << PickedUp()
    << ", gold " << pm.PlayerJinBi() << ", bag " << pm.InventoryList().size() << "/"
    << pm.InventoryMax() << '\n';
  o << "  gold earned " << goldEarned << ", spent " << goldSpent << " (repairs "
    << ledger.repairSpent << ", potions " << ledger.potionSpent << "), potions brewed "
    << ledger.potionsBrewed << ", items sold " << ledger.sold << ", best quality " << bestQuality
    << '\n';
  o << "  quests handed in " << questsHandedIn << ", bought " << bought << ", equipped " << equipped
    << " items, spent " << pointsSpent << " attribute points\n";
  std::map<std::string, int> visits;
  for (const std::string& m : mapsVisited) ++visits[m];
  o << "  maps entered:";
  for (const auto& [name, n] : visits) o << ' ' << name << " x" << n;
  o << '\n';
  bool constant = true;
  for (const auto& [name, pop] : populations) {
    const bool same = pop.min == pop.max;
    constant = constant && same;
    o << "  monsters on " << name << ": " << pop.min;
    if (!same) o << " to " << pop.max;
    o << (same ? " (constant)\n" : " (CHANGED)\n");
  }
  o << "  save: " << (saved == 0 ? "written" : "NOT written") << '\n' << std::flush;
  // A run that never got into the game (version check pending or refused) played nothing.
  if (!entered) {
    o << "autoplay: the game never started" << std::endl;
    return 1;
  }
  if (saved != 0) return 1;
  return constant ? 0 : 3;
}

int RunAutoPlay(engine::Runtime& runtime, double simSeconds, const std::function<int()>& exitCode,
                const std::function<bool()>& stopRequested, std::ostream* record,
                AutoPlayProfile profile) {
  engine::Object& o = runtime.StartScene().CreateObject("AutoPlay");
  engine::Ref<AutoPlay> play(o.AddComponent<AutoPlay>());
  play->SetProfile(profile);
  if (record) play->SetRecord(*record);
  const auto wallStart = std::chrono::steady_clock::now();
  double done = 0.0;
  // A second of game time at a time, one fixed step per frame: as fast as the machine allows.
  while (done < simSeconds && exitCode() == 0 && !stopRequested()) {
    const double chunk = std::min(1.0, simSeconds - done);
    runtime.Advance(chunk, engine::Runtime::kFixedStep);
    done += chunk;
  }
  if (exitCode() != 0) return exitCode();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return play ? play->Finish(wall) : 1;
}
