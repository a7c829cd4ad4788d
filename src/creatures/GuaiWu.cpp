/*
 * Configures a pooled monster from a table row, turns contacts and hits into state changes, and
 * takes it through death back to the pool. Awake registers the states once; SetGuaiWu then runs
 * for each spawn and must leave nothing of the previous life behind. The detection and attack
 * areas report through callbacks to the Add and Remove methods, which decide when a chase starts.
 * Death pays out at once but hides the body a second later through a named timer, which Init and
 * YinCang both cancel.
 */
#include "creatures/GuaiWu.h"

#include <cmath>
#include <optional>

#include "creatures/CreatureMap.h"
#include "creatures/DuiBai.h"
#include "creatures/GuaiWuStates.h"
#include "creatures/Player.h"
#include "creatures/Trigger.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/MonstersDate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"

namespace {

constexpr const char* kYinCang = "YinCang";

template <class T>
const T* Column(const std::vector<T>& list, int32_t d) {
  // Null for a negative index or one past the end, so a short list is noticed instead of read out
  // of bounds.
  return d >= 0 && static_cast<size_t>(d) < list.size() ? &list[static_cast<size_t>(d)] : nullptr;
}

// The difficulty column `d` of every list a monster reads.
struct Columns {
  int32_t level = 0;
  int64_t exp = 0;
  tables::HPMaxClass hp;
  tables::MeleeAttackClass melee;
  tables::RangedAttackClass ranged;
  int32_t ratingM = 0, ratingR = 0, defense = 0;
  int32_t res[6] = {};  // damage, magic, fire, cold, lightning, poison
};

// Nothing when the row lacks the column in any list.
std::optional<Columns> ReadColumns(const tables::MonstersDate& row, int32_t d) {
  Columns c;
  bool ok = true;
  // Copies one column and remembers any gap. With lists of three entries, d = 2 reads the last one
  // and d = 3 makes the whole read fail, so a monster never gets a mix of found and default
  // values.
  const auto take = [&](const auto& list, auto& out) {
    const auto* v = Column(list, d);
    if (v) out = *v;
    ok = ok && v;
  };
  take(row.Level(), c.level);
  take(row.EXP(), c.exp);
  take(row.HPMax(), c.hp);
  take(row.MeleeAttack(), c.melee);
  take(row.RangedAttack(), c.ranged);
  take(row.AttackRating_M(), c.ratingM);
  take(row.AttackRating_R(), c.ratingR);
  take(row.Defense(), c.defense);
  take(row.DamageRes(), c.res[0]);
  take(row.MagicRes(), c.res[1]);
  take(row.FireRes(), c.res[2]);
  take(row.ColdRes(), c.res[3]);
  take(row.LightningRes(), c.res[4]);
  take(row.PoisonRes(), c.res[5]);
  if (!ok) return std::nullopt;
  return c;
}

// The elements of the kind's blows, rolled for this spawn (poison deals its minimum over its
// time); none when the kind has none, so its hits show the plain hit effect.
std::optional<std::vector<DamageClass>> RollYuanSu(const tables::MonstersDate& row) {
  if (row.YuanSu().empty()) return std::nullopt;
  std::vector<DamageClass> list;
  for (const tables::YuanSuClass& e : row.YuanSu()) {
    const auto kind = static_cast<DamageEnum>(e.k);
    // Rolled once here, so the amount stays the same for the monster's blows until SetGuaiWu runs
    // again.
    const int64_t amount =
        kind == DamageEnum::Poison ? e.min : ShengWuClass::RandomLong(e.min, e.max);
    list.push_back({kind, amount, e.t});
  }
  return list;
}

}  // namespace

void GuaiWu::Awake() {
  ShengWuClass::Awake();
  fsmManager.AddState(std::make_unique<Idle_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Move_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Attack_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<JiangChiHit_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<JiangChiBlock_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<ZhuiJi_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<FanHui_Guai>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Dead_Guai>(this, &fsmManager));
  // Comes after the registrations, since the machine can only enter a state it has been given.
  fsmManager.ChangeState(PlayerState::idle);
}

void GuaiWu::FixedUpdate(float s) {
  // Stored before the base step, so code run from there reads the current length through Step().
  step = s;
  ShengWuClass::FixedUpdate(s);
}

void GuaiWu::PeiZhiTrigger() {
  for (auto [name, area] :
       {std::pair{"GongJiFanWei", &GongJiFanWei}, std::pair{"JianCeFanWei", &JianCeFanWei}}) {
    engine::Object* o = GetObject().FindChild(name);
    if (!o) continue;
    // An area already assigned on the template is kept; the child's collider only fills an empty
    // reference.
    if (!*area)
      *area = engine::Ref<engine::CircleCollider2D>(o->GetComponent<engine::CircleCollider2D>());
    Trigger* t = o->GetComponent<Trigger>();
    if (!t) continue;
    // Worked out here and captured by value, because `area` is a loop variable and is gone when
    // the callbacks run.
    const bool attack = area == &GongJiFanWei;
    t->SetJianCeLeiXing(
        "Player", [this, attack](ShengWuClass* s) { attack ? AddGongJi(s) : AddJianCe(s); },
        [this, attack](ShengWuClass* s) { attack ? RemoveGongJi(s) : RemoveJianCe(s); });
    // Enabled after the callbacks are set, so a contact it reports has somewhere to go. A child
    // without a Trigger is skipped above and not enabled here.
    if (auto* c = area->Get()) c->SetEnabled(true);
  }
}

float GuaiWu::GongJiRadius() const {
  return attackRangeEnum == AttackRangeEnum::Ranged ? kRangedRadius : kMeleeRadius;
}

void GuaiWu::SetGuaiWu(int32_t id, int32_t d) {
  guaiWuID = id;
  // A monster from the pool may still be in the state it died in, so it returns to idle before it
  // gets new values.
  fsmManager.ChangeState(PlayerState::idle);
  const tables::MonstersDate* row = ExcelDataManager::Instance().Get<tables::MonstersDate>(id);
  const std::optional<Columns> c = row ? ReadColumns(*row, d) : std::nullopt;
  // Replaced before the column check: a missing row clears the elements, so those of the previous
  // kind do not linger.
  SetYuanSuDamages(row ? RollYuanSu(*row) : std::nullopt);
  if (!c) {
    engine::Log::Error("monster " + std::to_string(id) + " has no values for difficulty " +
                       std::to_string(d));
    // The reset and the marker are still needed here: the object is reused even though its stats
    // stay as they were.
    Init();
    GengXinMiNiMapIcon();
    return;
  }
  // Must precede the name, which contains the level.
  level = c->level;
  SetLanguageTextName();
  if (engine::Sprite* s = Sprite.Get()) s->SetPath("GuaiWuSprites/Guai_" + std::to_string(id));
  isZhuDong = row->IsZhuDong() == 1;
  hpMax = RandomLong(c->hp.min, c->hp.max);
  EXP = c->exp;
  damageMin_M = c->melee.min;
  damageMax_M = c->melee.max;
  damageMin_R = c->ranged.min;
  damageMax_R = c->ranged.max;
  attackRating_M = c->ratingM;
  attackRating_R = c->ratingR;
  // The ranged column decides the kind: a maximum of 1 or more makes it ranged with radius 100, 0
  // makes it melee with radius 30. GongJiRadius reads this field, so the area is resized only
  // afterwards.
  attackRangeEnum = damageMax_R >= 1 ? AttackRangeEnum::Ranged : AttackRangeEnum::Melee;
  if (auto* area = GongJiFanWei.Get()) area->SetRadius(GongJiRadius());
  defense = c->defense;
  block = row->Block();
  damageRes = c->res[0];
  magicRes = c->res[1];
  fireRes = c->res[2];
  coldRes = c->res[3];
  lightingRes = c->res[4];
  poisonRes = c->res[5];
  // Follows the stats, so anything the base Init derives from them sees this row's values.
  Init();
  GengXinMiNiMapIcon();
}

void GuaiWu::SetLanguageTextName() {
  if (guaiWuID <= 0) return;  // still in the pool, never placed
  LanguageDataManager& text = LanguageDataManager::Instance();
  ShengWuName = text.GetLanguageText("Level") + text.WordGap() + std::to_string(level) + " " +
                text.GetLanguageText("GName_" + std::to_string(guaiWuID));
  if (auto* label = NameText.Get()) label->SetText(ShengWuName);
}

void GuaiWu::Init() {
  ShengWuClass::Init();
  isZhanDou = false;
  // A hide still pending from the last death would otherwise send the reused monster back to the
  // pool in the middle of its new life.
  CancelInvoke(kYinCang);
  // Stays hidden until ShouShang applies a first hit.
  if (engine::Object* bar = XueTiaoUI.Get()) bar->SetActive(false);
  if (auto* label = NameText.Get()) label->GetObject().SetActive(false);
}

void GuaiWu::GengXinMiNiMapIcon() {
  ++markerRefreshCount;
  const bool quest = QuestDataManager::Instance().IsRenWu(ToInt(QuestEnum::JiSha), guaiWuID);
  const size_t i = quest ? 1 : 0;
  // A template with fewer pictures than the index needs gives an empty path instead of an
  // out-of-range read.
  miNiMapPath = i < MiNiMapSprites.size() ? MiNiMapSprites[i] : std::string();
  if (engine::Sprite* icon = MiNiMapIcon.Get()) icon->SetPath(miNiMapPath);
}

// ---- noticing -------------------------------------------------------------------------------

void GuaiWu::ShowJingTan() {
  ++jingTanCount;
  if (engine::Object* o = DuiBaiUI.Get()) {
    if (auto* bubble = o->GetComponent<DuiBai>()) bubble->SetBiaoQing(kJingTan);
  }
}

void GuaiWu::AddJianCe(ShengWuClass* SW) {
  ShengWuClass::AddJianCe(SW);
  // The base has recorded the contact by now; what follows is only the reaction of a living,
  // aggressive monster with no muBiaoTF set.
  if (isDead || !isZhuDong || muBiaoTF) return;
  ShowJingTan();
  isZhanDou = true;
  // With a target already in the attack area there is nothing to chase, so the current state goes
  // on.
  if (JianCeObject && !GongJiObject) fsmManager.ChangeState(PlayerState::zhuiJi);
}

void GuaiWu::RemoveJianCe(ShengWuClass* SW) {
  ShengWuClass::RemoveJianCe(SW);
}

void GuaiWu::AddGongJi(ShengWuClass* SW) {
  ShengWuClass::AddGongJi(SW);
}

void GuaiWu::RemoveGongJi(ShengWuClass* SW) {
  ShengWuClass::RemoveGongJi(SW);
  if (isDead) return;  // a corpse chases nobody
  // isZhuDong is not asked here: a monster that does not attack on sight also follows a target
  // that leaves its reach but stays detected.
  if (!GongJiObject && JianCeObject) fsmManager.ChangeState(PlayerState::zhuiJi);
}

// ---- combat ---------------------------------------------------------------------------------

bool GuaiWu::ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum jiLi,
                       const std::vector<DamageClass>* yuanSu) {
  const bool applied = ShengWuClass::ShouShang(SW, shangHai, jiLi, yuanSu);
  if (applied) {
    fsmManager.ChangeState(PlayerState::jiangChi_Hit);
    if (engine::Object* bar = XueTiaoUI.Get(); bar && !bar->ActiveSelf()) bar->SetActive(true);
  }
  // Set even when the hit was not applied, unlike the stagger and the bar.
  isZhanDou = true;
  return applied;
}

void GuaiWu::Hit_Ranged() {
  // Looked up at the moment of the shot, since the target may have left the attack area after the
  // attack began.
  ShengWuClass* target = GongJiObject.Get();
  if (!target) return;
  const engine::Vec2 to = target->GetObject().Position() - GetObject().Position();
  const float length = to.Length();
  // Unit vector toward the target: an offset of (30, 40) has length 50 and gives (0.6, 0.8). On
  // the same spot it stays zero, which avoids dividing by zero.
  const engine::Vec2 direction = length < 1e-5f ? engine::Vec2{} : to / length;
  if (ICreatureMap* map = ICreatureMap::Instance()) {
    map->SheJian(nullptr, this, direction.x, direction.y, 0.0f, "Player", damageMin_R, damageMax_R,
                 YuanSuDamages());
  }
}

void GuaiWu::ShengWuSiWang() {
  fsmManager.ChangeState(PlayerState::die);
  ShengWuClass::ShengWuSiWang();
  MusicManager::OnObject(soundpaths::kGuaiWuSiWang, GetObject());
  SetXuanZe(XuanZeLevel::None);
  ICreatureMap* map = ICreatureMap::Instance();
  if (map) map->DiaoLuoWuPin(level, GetObject().Position());
  if (Player* player = Player::Instance()) player->AddEXP(level, EXP);
  QuestDataManager::Instance().AddGuaiWu(guaiWuID, 1);
  // Called after the kill is counted, so the map works with quest progress that includes it.
  if (map) map->GengXinGuaiWuZhuangTai();
  // The body stays active for this second. The timer carries a name so that Init or an earlier
  // YinCang can cancel it.
  Invoke(
      kYinCang, [this] { YinCang(); }, 1.0f);
}

void GuaiWu::YinCang() {
  CancelInvoke(kYinCang);
  // Only a monster on the map goes back: a second call must not spawn a second replacement.
  if (!GetObject().ActiveSelf()) return;
  AIXunLuOver();
  PoolManager::Instance().AddPool(kPool, GetObject());
  GetObject().SetActive(false);
  // The replacement belongs to the map this monster lived on: one loaded meanwhile keeps its
  // own count.
  ICreatureMap* map = ICreatureMap::Instance();
  if (map && map->HoldsObject(GetObject())) map->SuiJiShuaGuai();
}

// ---- helpers of the states ------------------------------------------------------------------

bool GuaiWu::IsClearTo(const ShengWuClass& target) {
  const engine::Vec2 to = target.GetObject().Position() - GetObject().Position();
  const float length = to.Length();
  if (length < 1e-5f) return true;
  // The ray ends at the target, so an obstacle behind it does not block the view.
  const engine::RaycastHit2D hit =
      Raycast(to / length, length, engine::Physics2D::GetMask({"ZuDang"}));
  return hit.collider == nullptr;
}

void GuaiWu::FaceTo(const ShengWuClass& target) {
  // Only the horizontal offset matters: a target at x = 40 seen from x = 100 passes -60.
  SetSpriteFangXiang(target.GetObject().Position().x - GetObject().Position().x);
}

void GuaiWu::MoveBy(engine::Vec2 delta) {
  if (auto* rb = rbody.Get()) {
    rb->MovePosition(rb->Position() + delta);
  } else {
    GetObject().SetPosition(GetObject().Position() + delta);
  }
}
