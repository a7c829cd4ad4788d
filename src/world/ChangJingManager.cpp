/*
 * Runs one map: it turns the map's data row into weighted spawn tables, fills the spawn points
 * from them, and places drops and projectiles. Start calls InitMap to build the tables, and
 * JinRuMap then spawns from them, so the tables must be ready before the map is entered. Monsters,
 * gathering spots, drops and shots all go through Place, which takes an object from the pool and
 * puts it under the layer for its kind. PickWeighted keeps a running credit in the table entries,
 * so the tables are state that lasts between spawns and not just input.
 */
#include "world/ChangJingManager.h"

#include <algorithm>

#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/FeiXingWu.h"
#include "creatures/GuaiWu.h"
#include "creatures/NPC.h"
#include "creatures/ZhiBei.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/Map.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "items/ItemManager.h"
#include "pool/PoolManager.h"
#include "sound/MusicManager.h"
#include "world/ChuaXinDian.h"
#include "world/ChuanSongDian.h"
#include "world/WorldViews.h"

namespace {

ChangJingManager* instance = nullptr;

// A table from a row's list: empty when the list is, or when its first weight is below 1.
template <class Entry>
std::vector<ShuaXinClass> Table(const std::vector<Entry>& list) {
  std::vector<ShuaXinClass> out;
  // The first weight decides for the whole list: weights 0, 5 give an empty table, while 5, 0 give
  // two entries.
  if (list.empty() || list.front().q < 1) return out;
  for (const Entry& e : list) out.emplace_back(e.id, e.q);
  return out;
}

// The list must not be empty, which callers check. The clamp keeps the index at n - 1 or below
// even if Range can return its upper bound.
engine::Vec2 RandomPoint(const std::vector<engine::Vec2>& points) {
  const int32_t n = static_cast<int32_t>(points.size());
  const int32_t i = std::clamp(engine::Random::Shared().Range(0, n), 0, n - 1);
  return points[static_cast<size_t>(i)];
}

}  // namespace

ChangJingManager* ChangJingManager::Instance() {
  return instance;
}

void ChangJingManager::Awake() {
  instance = this;
  ICreatureMap::Install(this);
  INPCMarkers::Install(this);
  engine::Object& self = GetObject();
  // A layer already present under its name is reused and a missing one is created. The spawning
  // methods dereference these pointers without a check, so all four must be set here.
  for (auto [slot, name] :
       {std::pair{&guaiFuJi, "GuaiFuJi"}, std::pair{&itemFuJi, "ItemFuJi"},
        std::pair{&danYaoFuJi, "DanYaoFuJi"}, std::pair{&caiJiFuJi, "CaiJiFuJi"}}) {
    *slot = self.FindChild(name);
    if (!*slot) *slot = &self.GetScene().CreateObject(name, &self);
  }
  // Gathering gold follows the level of the map loaded now.
  ItemManager::Instance().SetChangJingLevelSource([] {
    // The instance is looked up on each call instead of being captured, so the callback can
    // outlive this map; with no map loaded the level is 1.
    ChangJingManager* map = ChangJingManager::Instance();
    return map ? map->ChangJingLevel() : 1;
  });
}

void ChangJingManager::OnDestroy() {
  // Leaves the entry alone when another map has already registered itself.
  if (instance == this) instance = nullptr;
  ICreatureMap::Uninstall(this);
  INPCMarkers::Uninstall(this);
}

// Goes by the object's place in the hierarchy, so it holds for whatever sits under one of this
// map's layers.
bool ChangJingManager::HoldsObject(engine::Object& object) const {
  return object.GetComponentInParent<ChangJingManager>() == this;
}

void ChangJingManager::Start() {
  InitMap();
  // The map's NPCs stand in the same scene; each is registered once.
  for (NPC* npc : GetScene().FindComponents<NPC>(true)) AddNPC(npc);
  // The map places its foliage as pictures with an area; they fade while the character is
  // behind them.
  for (engine::Sprite* s : GetScene().FindComponents<engine::Sprite>(true)) {
    engine::Object& o = s->GetObject();
    // The ZhiBei check keeps the component from being added twice, and a picture without a
    // collider has no area to fade by.
    if (o.Name() == "ZhiBei" && !o.GetComponent<ZhiBei>() && o.GetComponent<engine::Collider2D>()) {
      o.AddComponent<ZhiBei>();
    }
  }
}

// Counted from the layer on each call, so there is no counter to keep in step with spawns and
// deaths. Gives 0 before Awake has set the layer.
int32_t ChangJingManager::GuaiWuCount() const {
  return static_cast<int32_t>(guaiFuJi ? guaiFuJi->GetComponentsInChildren<GuaiWu>(false).size()
                                       : 0);
}

// An empty map ID or an unknown row leaves all six tables empty, and the spawners then do nothing.
// Running it again builds new entries, which drops the credit the old ones had gathered.
void ChangJingManager::InitMap() {
  const tables::Map* row =
      ChangJingID.empty() ? nullptr : ExcelDataManager::Instance().Get<tables::Map>(ChangJingID);
  ShuaGuaiList = row ? Table(row->Guais()) : std::vector<ShuaXinClass>{};
  ShuaJingYingList = row ? Table(row->JingYings()) : std::vector<ShuaXinClass>{};
  ShuaBossList = row ? Table(row->Boss()) : std::vector<ShuaXinClass>{};
  ShuaCaoList = row ? Table(row->Cao()) : std::vector<ShuaXinClass>{};
  ShuaKuangList = row ? Table(row->Kuang()) : std::vector<ShuaXinClass>{};
  ShuaYuList = row ? Table(row->Yu()) : std::vector<ShuaXinClass>{};
}

// Null and already registered NPCs are ignored, so the same NPC can be passed in more than once.
void ChangJingManager::AddNPC(NPC* npc) {
  if (!npc) return;
  for (const auto& r : allNPC) {
    if (r.Get() == npc) return;
  }
  allNPC.emplace_back(npc);
}

std::vector<NPC*> ChangJingManager::AllNPC() const {
  std::vector<NPC*> out;
  for (const auto& r : allNPC) {
    // A ref whose NPC no longer exists resolves to null and is left out, so callers can use the
    // pointers unchecked.
    if (NPC* n = r.Get()) out.push_back(n);
  }
  return out;
}

std::string ChangJingManager::MapName() const {
  // Map ID "3" looks up the text "MapName_3".
  return LanguageDataManager::Instance().GetLanguageText("MapName_" + ChangJingID);
}

void ChangJingManager::SetLanguageTextName() {
  if (enteredCount == 0) return;  // the HUD names the map once it is entered
  if (IMapNameHud* hud = IMapNameHud::Instance()) hud->TongBuMiNiMap(MapName());
}

// ---- entry ----------------------------------------------------------------------------------

engine::Vec2 ChangJingManager::JinRuMap(int weiZhiID) {
  // Must come before SetLanguageTextName, which returns at once while the count is 0.
  ++enteredCount;
  // Monsters are tried at every monster point, whereas the three calls after this place at most
  // one gathering spot each.
  ShuaGuai();
  SuiJiShuaCao();
  SuiJiShuaKuang();
  // A fishing spot waits on entry like the ore and the herb, so fishing is there to be found.
  SuiJiShuaYu();
  SetLanguageTextName();
  PlayMapMusic();
  const std::string name = MapName();
  // Used for the log line only.
  const size_t teleports = GetScene().FindComponents<ChuanSongDian>(true).size();
  engine::Log::Info(
      "entered map " + ChangJingID + " (" + name + ", level " + std::to_string(changJingLevel) +
      ") at spawn point " + std::to_string(weiZhiID) + ": " +
      std::to_string(ShuaGuaiDianList.size()) + " monster, " +
      std::to_string(ShuaBossDianList.size()) + " boss, " +
      std::to_string(ShuaKuangDianList.size()) + " ore, " + std::to_string(ShuaCaoDianList.size()) +
      " herb, " + std::to_string(ShuaYuDianList.size()) + " fishing and " +
      std::to_string(PlayerDianDic.size()) + " character spawn points, " +
      std::to_string(AllNPC().size()) + " NPCs, " + std::to_string(teleports) + " teleport points");
  return GetPlayerV3(weiZhiID);
}

void ChangJingManager::PlayMapMusic() const {
  const tables::Map* row =
      ChangJingID.empty() ? nullptr : ExcelDataManager::Instance().Get<tables::Map>(ChangJingID);
  MusicManager* music = MusicManager::Instance();
  // A BGM of 0 or less leaves the current music playing.
  if (row && music && row->BGM() > 0) music->QieHuanBGM(row->BGM());
}

// Falls back step by step: the asked point, then point 0, then the first one in the dictionary,
// then this object's own position. With points 0 and 2, asking for 5 logs a warning and gives
// point 0.
engine::Vec2 ChangJingManager::GetPlayerV3(int index) const {
  if (auto it = PlayerDianDic.find(index); it != PlayerDianDic.end()) return it->second;
  if (!PlayerDianDic.empty()) {
    engine::Log::Warning("map " + ChangJingID + " has no character spawn point " +
                         std::to_string(index));
    auto zero = PlayerDianDic.find(0);
    return zero != PlayerDianDic.end() ? zero->second : PlayerDianDic.begin()->second;
  }
  // Maps without spawn markers put the character at the map's origin.
  return GetObject().Position();
}

ShengWuClass* ChangJingManager::GetRandomGuai() {
  std::vector<ShengWuClass*> all = GetObject().GetComponentsInChildren<ShengWuClass>(true);
  // The pick below starts at index 1, so at least two creatures are needed. With four found, the
  // result is one of indexes 1 to 3.
  if (all.size() < 2) return nullptr;
  const int32_t n = static_cast<int32_t>(all.size());
  const int32_t i = std::clamp(engine::Random::Shared().Range(1, n), 1, n - 1);
  return all[static_cast<size_t>(i)];
}

// ---- spawning -------------------------------------------------------------------------------

engine::Object* ChangJingManager::Place(const std::string& pool, const std::string& templ,
                                        engine::Object& layer, engine::Vec2 position) {
  // Callers must expect nullptr, which is passed on when the pool has nothing to give.
  engine::Object* o = PoolManager::Instance().Spawn(pool, templ, layer);
  if (!o) return nullptr;
  // A pooled object can still carry the parent, scale and position of its last use. The parent is
  // set first, because changing it or the scale afterwards could shift the position; activation
  // comes last, so the object first appears in its new place.
  o->SetParent(&layer);
  o->SetLocalScale({1, 1});
  o->SetPosition(position);
  o->SetActive(true);
  return o;
}

// Both the character's spawn points and the teleport points count as ways in.
bool ChangJingManager::NearWayIn(engine::Vec2 point) const {
  // Compares squared lengths to avoid a root. A point exactly kQuietRadius away is not near.
  const float r2 = kQuietRadius * kQuietRadius;
  const auto near = [&](engine::Vec2 p) { return (p - point).SqrLength() < r2; };
  for (const auto& [index, p] : PlayerDianDic) {
    if (near(p)) return true;
  }
  for (const ChuanSongDian* teleport : GetScene().FindComponents<ChuanSongDian>(true)) {
    if (near(teleport->GetObject().Position())) return true;
  }
  return false;
}

// Decides by whether the ID is listed in the elite or boss table, so it depends on InitMap having
// filled them.
bool ChangJingManager::IsJingYingOrBoss(int32_t id) const {
  const auto in = [id](const std::vector<ShuaXinClass>& table) {
    return std::any_of(table.begin(), table.end(),
                       [id](const ShuaXinClass& e) { return e.ID == id; });
  };
  return in(ShuaJingYingList) || in(ShuaBossList);
}

int32_t ChangJingManager::GuaiIDFor(engine::Vec2 point) {
  // Away from the ways in, the pick runs over the full table, elites and bosses included.
  if (!NearWayIn(point)) return GetGuaiQuanZhongID();
  // The rotation runs over the plain entries alone; elites and bosses keep their credit.
  std::vector<ShuaXinClass> plain;
  // Filters into copies, so PickWeighted cannot touch the entries that were left out.
  for (const ShuaXinClass& e : ShuaGuaiList) {
    if (!IsJingYingOrBoss(e.ID)) plain.push_back(e);
  }
  const int32_t id = PickWeighted(plain);
  // Carries the advanced credit from the copies back to the real table by ID. Without this, each
  // pick near a way in would start the rotation from the same state again.
  for (const ShuaXinClass& e : plain) {
    for (ShuaXinClass& entry : ShuaGuaiList) {
      if (entry.ID == e.ID) entry.DangQian = e.DangQian;
    }
  }
  return id;
}

void ChangJingManager::ShuaGuai() {
  if (ShuaGuaiList.empty()) return;
  for (engine::Vec2 point : ShuaGuaiDianList) {
    // ID 0 means no monster, and the point stays empty.
    if (const int32_t id = GuaiIDFor(point)) GetGuaiWu(id, point);
  }
}

// Adds a single monster at one random point, under the same rule for points near a way in as the
// first filling.
void ChangJingManager::SuiJiShuaGuai() {
  if (ShuaGuaiList.empty() || ShuaGuaiDianList.empty()) return;
  const engine::Vec2 point = RandomPoint(ShuaGuaiDianList);
  if (const int32_t id = GuaiIDFor(point)) GetGuaiWu(id, point);
}

// The table is taken by non-const reference, so the credit PickWeighted keeps there carries over
// to the next spawn of that kind.
void ChangJingManager::SpawnGatherable(std::vector<ShuaXinClass>& table,
                                       const std::vector<engine::Vec2>& points, CaiJiLeiXing kind) {
  // RandomPoint needs at least one point, so this check has to come first.
  if (table.empty() || points.empty()) return;
  const int32_t id = PickWeighted(table);
  GetCaiJi(static_cast<int32_t>(kind), id, RandomPoint(points));
}

void ChangJingManager::SuiJiShuaCao() {
  SpawnGatherable(ShuaCaoList, ShuaCaoDianList, CaiJiLeiXing::YaoCao);
}

void ChangJingManager::SuiJiShuaKuang() {
  SpawnGatherable(ShuaKuangList, ShuaKuangDianList, CaiJiLeiXing::KuangShi);
}

void ChangJingManager::SuiJiShuaYu() {
  SpawnGatherable(ShuaYuList, ShuaYuDianList, CaiJiLeiXing::DiaoYu);
}

GuaiWu* ChangJingManager::GetGuaiWu(int32_t id, engine::Vec2 position) {
  engine::Object* o = Place(GuaiWu::kPool, GuaiWuTemplate, *guaiFuJi, position);
  GuaiWu* monster = o ? o->GetComponent<GuaiWu>() : nullptr;
  // The ID is applied after Place, when the monster is already active and standing at its
  // position.
  if (monster) monster->SetGuaiWu(id, 0);
  return monster;
}

// leiXing is the number of a CaiJiLeiXing value and is cast back without a range check, so callers
// must pass a valid one. Returns nullptr when no spot could be placed.
CaiJiWuClass* ChangJingManager::GetCaiJi(int32_t leiXing, int32_t id, engine::Vec2 position) {
  engine::Object* o = Place(CaiJiWuClass::kPool, CaiJiTemplate, *caiJiFuJi, position);
  CaiJiWuClass* spot = o ? o->GetComponent<CaiJiWuClass>() : nullptr;
  if (spot) spot->SetCaiJi(static_cast<CaiJiLeiXing>(leiXing), id);
  return spot;
}

// ---- drops and projectiles ------------------------------------------------------------------

void ChangJingManager::DropOne(ItemPtr item, engine::Vec2 position, bool isDiu) {
  // Checked before Place, so a null item does not take an object from the pool.
  if (!item) return;
  engine::Object* o = Place(DiaoLuoItem::kPool, DiaoLuoTemplate, *itemFuJi, position);
  if (DiaoLuoItem* drop = o ? o->GetComponent<DiaoLuoItem>() : nullptr) {
    drop->SetItem(std::move(item), isDiu);
  }
}

void ChangJingManager::DropItems(const std::optional<std::vector<ItemPtr>>& items,
                                 engine::Vec2 position) {
  // No list and an empty list both drop nothing.
  if (!items) return;
  // Each pointer is copied, so the caller's list stays intact. The items all land on the same
  // position.
  for (const ItemPtr& item : *items) DropOne(item, position, false);
}

void ChangJingManager::DiaoLuoWuPin(int32_t level, engine::Vec2 position) {
  DropItems(ItemManager::Instance().DiaoLuoItem(level), position);
}

void ChangJingManager::DiaoLuoCaiJiItem(int32_t leiXing, int32_t id, engine::Vec2 position) {
  DropItems(ItemManager::Instance().DiaoLuoCaiJiItems(leiXing, id), position);
}

// Differs from RenDiaoItem only in the isDiu flag handed to the drop.
void ChangJingManager::DiuQiItem(ItemPtr item, engine::Vec2 position) {
  DropOne(std::move(item), position, true);
}

void ChangJingManager::RenDiaoItem(ItemPtr item, engine::Vec2 position) {
  DropOne(std::move(item), position, false);
}

FeiXingWu* ChangJingManager::SheJian(const ItemClass* weapon, ShengWuClass* shooter, float x,
                                     float y, float, const std::string& tag, int64_t damageMin,
                                     int64_t damageMax,
                                     const std::vector<DamageClass>* yuanSuDamages) {
  // The shot starts at the shooter's position, so there is nothing to place without one.
  if (!shooter) return nullptr;
  engine::Object* o =
      Place(FeiXingWu::kPool, TouZhiWuTemplate, *danYaoFuJi, shooter->GetObject().Position());
  FeiXingWu* shot = o ? o->GetComponent<FeiXingWu>() : nullptr;
  // x and y travel on as one vector; the unnamed float parameter is ignored. The weapon and the
  // element damages are passed through unchecked.
  if (shot) shot->SetSprite(weapon, shooter, {x, y}, tag, damageMin, damageMax, yuanSuDamages);
  return shot;
}

// ---- marker refreshes -----------------------------------------------------------------------

void ChangJingManager::GengXinNPCZhuangTai() {
  // Counts the calls, even when no NPC is registered.
  ++npcRefreshCount;
  // AllNPC returns a separate list, so an NPC registered during the refresh does not disturb this
  // loop.
  for (NPC* npc : AllNPC()) npc->GengXinZhuangTai();
}

void ChangJingManager::GengXinGuaiWuZhuangTai() {
  // Searches from the manager's own object downward, so only monsters under this map are
  // refreshed.
  for (GuaiWu* m : GetObject().GetComponentsInChildren<GuaiWu>(true)) m->GengXinMiNiMapIcon();
}

void ChangJingManager::GengXinCaijiWuZhuangTai() {
  // Finds the spots through the hierarchy too; unlike the NPCs, they are not kept in a list here.
  for (CaiJiWuClass* c : GetObject().GetComponentsInChildren<CaiJiWuClass>(true)) {
    c->GengXinZhuangTai();
  }
}
