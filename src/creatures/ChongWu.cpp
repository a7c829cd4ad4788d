/*
 * Drives the pet: its parts, its hatching, its choice of a drop and its walk along a path. Awake
 * builds the parts and hands control to a state machine, which FixedUpdate runs at every physics
 * step. The search area's trigger feeds the list of drops, from which one target at a time is
 * chosen. For walking, AIXunLuStart sets a target, UpdatePath asks the path finder for a way once
 * a second, and UpdatePathMove moves the body along the answer. The look and the pick-up parts
 * follow the item in the pet slot.
 */
#include "creatures/ChongWu.h"

#include <algorithm>

#include "creatures/ChongWuStates.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/PathWay.h"
#include "creatures/Player.h"
#include "creatures/Trigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "player/PlayerManager.h"

namespace {
ChongWu* instance = nullptr;
constexpr const char* kUpdatePath = "UpdatePath";
// Radius of the pick-up touch, also handed to the path finder with each request.
constexpr float kTouchRadius = 8.0f;
constexpr float kSearchRadius = 150.0f;
}  // namespace

ChongWu* ChongWu::Instance() {
  return instance;
}

void ChongWu::Awake() {
  instance = this;
  // Has to come first: the search area that receives the callbacks below is created there.
  BuildParts();
  if (auto* area = jianCeFanWei.Get()) {
    area->SetJianCeLeiXiang([this](DiaoLuoItem* d) { AddDiaoLuoWu(d); },
                            [this](DiaoLuoItem* d) { RemoveDiaoLuoWu(d); });
  }
  fsmManager.AddState(std::make_unique<Idle_ChongWu>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<ShiQu_ChongWu>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<GenSui_ChongWu>(this, &fsmManager));
  // The states are registered before this change, since idle must be known to the machine when it
  // is asked for.
  fsmManager.ChangeState(PlayerState::idle);
}

void ChongWu::OnDestroy() {
  // Cleared only by its owner, so destroying an older pet leaves a newer one registered.
  if (instance == this) instance = nullptr;
}

// The parts the pet's scene object does not bring: a body that walks through nothing, its
// pick-up touch (a trigger on the pet itself), the search area, its picture and name.
void ChongWu::BuildParts() {
  engine::Object& root = GetObject();
  if (root.Tag().empty()) root.SetTag("ChongWu");
  root.SetLayer(GetCreatureLayers().area);
  // A body or touch circle already on the scene object is kept; one is added only where it is
  // missing.
  if (!GetComponent<engine::Rigidbody2D>()) root.AddComponent<engine::Rigidbody2D>();
  rbody = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
  auto* touch = GetComponent<engine::CircleCollider2D>();
  if (!touch) touch = root.AddComponent<engine::CircleCollider2D>(kTouchRadius, true);
  jianCe = engine::Ref<engine::CircleCollider2D>(touch);
  engine::Scene& scene = root.GetScene();
  engine::Object& area = scene.CreateObject("JianCeFanWei", &root);
  area.SetLayer(GetCreatureLayers().area);
  area.AddComponent<engine::CircleCollider2D>(kSearchRadius, true);
  jianCeFanWei = engine::Ref<Trigger>(area.AddComponent<Trigger>());
  engine::Object& look = scene.CreateObject("ChongWuSprite", &root);
  chongWuSprite = engine::Ref<engine::Sprite>(look.AddComponent<engine::Sprite>());
  engine::Object& name = scene.CreateObject("NameText", &root);
  name.SetLocalPosition({0, 18});
  nameText = engine::Ref<engine::Label>(name.AddComponent<engine::Label>());
}

void ChongWu::FixedUpdate(float step) {
  // The states run for an egg as well; only the hatching clock below stops once there is no item
  // or the item has hatched.
  fsmManager.Update();
  if (!chongWuItem || chongWuItem->IsFuHua()) return;
  fuHuaTime += step;
  // Step times are gathered into whole seconds, so the item is told once a second instead of at
  // every physics step.
  if (fuHuaTime >= 1.0f) {
    fuHuaTime = 0.0f;
    chongWuItem->AddFuHua();  // at the last second the item refreshes this look
  }
}

// ---- item and look ----------------------------------------------------------------------------

void ChongWu::SetChongWu() {
  chongWuItem = PlayerManager::Instance().ZhuangBei_ChongWu();
  if (chongWuItem) {
    GengXinZhuangTai();
  } else {
    XieZai();
  }
}

bool ChongWu::IsFuHua() const {
  return chongWuItem && chongWuItem->IsFuHua();
}

void ChongWu::GengXinZhuangTai() {
  if (!chongWuItem) return;
  const std::string picture = "ChongWuSprites/ChongWu_" + std::to_string(chongWuItem->ItemID());
  const bool hatched = chongWuItem->IsFuHua();
  // An egg's refresh drops the started second, so a newly equipped egg does not inherit time from
  // the one before.
  if (!hatched) fuHuaTime = 0.0f;
  // An egg gets neither touch nor search area, so it finds no drops and picks none up. The picture
  // differs by suffix: item 12 shows "ChongWu_12" as an egg and "ChongWu_12_1" once hatched.
  if (auto* c = jianCe.Get()) c->SetEnabled(hatched);
  if (auto* area = jianCeFanWei.Get()) area->GetObject().SetActive(hatched);
  if (auto* s = chongWuSprite.Get()) s->SetPath(hatched ? picture + "_1" : picture);
  if (auto* label = nameText.Get()) label->SetText(chongWuItem->ItemName());
}

void ChongWu::SetLanguageTextName() {
  if (!chongWuItem) return;
  chongWuItem->GetMiaoShu();  // the name comes with the description
  if (auto* label = nameText.Get()) label->SetText(chongWuItem->ItemName());
}

bool ChongWu::IsSearchAreaActive() const {
  const Trigger* area = jianCeFanWei.Get();
  return area && area->GetObject().ActiveSelf();
}

void ChongWu::ChuShiHuaZuoBiao(engine::Vec2 position) {
  GetObject().SetPosition(position);
}

void ChongWu::XieZai() {
  GetObject().SetActive(false);
}

engine::Object* ChongWu::PlayerObject() const {
  Player* p = Player::Instance();
  return p ? &p->GetObject() : nullptr;
}

float ChongWu::JuLiPlayer() const {
  const engine::Object* p = PlayerObject();
  // Without a player the distance is 0, which lies within kGenSuiJuLi and so gives no cause to
  // follow.
  return p ? engine::Vec2::Distance(GetObject().Position(), p->Position()) : 0.0f;
}

// ---- targets ----------------------------------------------------------------------------------

void ChongWu::AddDiaoLuoWu(DiaoLuoItem* drop) {
  if (!drop) return;
  itemList.emplace_back(drop);
  DiaoLuoItem* current = shiQuDuiXiang.Get();
  // The first drop becomes the target at once. Later ones only wait in the list, unless the
  // present target has become inactive; then a new one is picked from the list, this drop
  // included.
  if (!current) {
    shiQuDuiXiang = engine::Ref<DiaoLuoItem>(drop);
  } else if (!current->GetObject().ActiveInHierarchy()) {
    RemoveDiaoLuoWu(current);
  }
}

void ChongWu::RemoveDiaoLuoWu(DiaoLuoItem* drop) {
  auto it = std::find_if(itemList.begin(), itemList.end(),
                         [drop](const auto& r) { return r.Get() == drop; });
  if (it != itemList.end()) itemList.erase(it);
  // References to destroyed drops are cleared out here too, so the pick below chooses among living
  // ones.
  std::erase_if(itemList, [](const auto& r) { return !r.Get(); });
  // Losing a drop that was not the target changes nothing while the target still lives.
  if (shiQuDuiXiang.Get() != drop && shiQuDuiXiang.Get()) return;
  shiQuDuiXiang.Reset();
  if (itemList.empty()) return;
  const int32_t n = static_cast<int32_t>(itemList.size());
  // The clamp keeps the index valid whatever Range returns at its upper end: with three drops, a 3
  // would become 2.
  const int32_t i = std::clamp(engine::Random::Shared().Range(0, n), 0, n - 1);
  shiQuDuiXiang = itemList[static_cast<size_t>(i)];
}

void ChongWu::JianCe() {
  DiaoLuoItem* target = shiQuDuiXiang.Get();
  // A picked-up drop may be only switched off and its reference still live, so activity is tested
  // as well as the reference.
  if (target && !target->GetObject().ActiveInHierarchy()) RemoveDiaoLuoWu(target);
}

// ---- path following ---------------------------------------------------------------------------

void ChongWu::InitAIXunLu() {
  muBiaoTF.Reset();
  linShiZuoBiao = {};
  isFanHui = false;
  chuShiZuoBiao = {};
}

void ChongWu::AIXunLuStart(engine::Object* target) {
  chuShiZuoBiao = GetObject().Position();
  isFanHui = false;
  muBiaoTF = engine::Ref<engine::Object>(target);
  linShiZuoBiao = {};
  // A new way starts unfinished, as for the creatures.
  reachedEndOfPath = false;
  // An earlier timer is stopped first, so that restarting does not leave two running.
  CancelInvoke(kUpdatePath);
  InvokeRepeating(
      kUpdatePath, [this] { UpdatePath(); }, 1.0f, 1.0f);
  // The timer first fires after a second; this call asks for the way at once. The target has to be
  // set by now, as UpdatePath returns without one.
  UpdatePath();
}

void ChongWu::AIXunLuOver() {
  muBiaoTF.Reset();
  path.reset();
  CancelInvoke(kUpdatePath);
}

void ChongWu::UpdatePath() {
  engine::Object* target = muBiaoTF.Get();
  if (!target) return;
  const engine::Vec2 p = target->Position();
  // Compares squared lengths: 1e-10 stands for a distance of 0.00001. A target that has not moved
  // since the last request costs no new search.
  if ((p - linShiZuoBiao).SqrLength() < 1e-10f) return;
  linShiZuoBiao = p;
  engine::PathFinder& finder = engine::PathFinder::Of(GetRuntime());
  // A request still open was aimed at the old position; it is cancelled so its answer cannot
  // replace the newer way.
  if (pathRequest) finder.Cancel(pathRequest);
  const engine::Vec2 from = rbody ? rbody->Position() : GetObject().Position();
  pathRequest = finder.StartPath(
      from, p, kTouchRadius,
      [this](const engine::PathResult& r) {
        // Zero means no open request; without this the next UpdatePath would cancel one that has
        // already been answered.
        pathRequest = 0;
        OnPathComplete(r);
      },
      Token());
}

void ChongWu::OnPathComplete(const engine::PathResult& p) {
  PathWay{path, currentWaypoint, reachedEndOfPath}.TakeAnswer(p);
}

void ChongWu::UpdatePathMove(float step) {
  const engine::Vec2 position = rbody ? rbody->Position() : GetObject().Position();
  // The second argument is the distance for this step: at speed 150, a step of 0.02 s gives 3
  // units.
  const auto move = PathWay{path, currentWaypoint, reachedEndOfPath}.Advance(position, step * speed,
                                                                             nextWaypontDistance);
  if (!move) return;
  SetSpriteFangXiang(move->direction.x);
  // With a body the move goes through physics; setting the object's position directly is the
  // fallback without one.
  if (auto* rb = rbody.Get()) {
    rb->MovePosition(move->next);
  } else {
    GetObject().SetPosition(move->next);
  }
}

void ChongWu::SetSpriteFangXiang(float x) {
  engine::Sprite* s = chongWuSprite.Get();
  // Purely vertical movement has x = 0 and keeps the last facing instead of turning the picture.
  if (!s || x == 0.0f) return;
  s->SetYaw(x > 0.0f ? 180.0f : 0.0f);
}
