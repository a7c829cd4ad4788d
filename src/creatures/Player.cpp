/*
 * Runs the player character as a creature whose lasting stats live in PlayerManager, while the
 * fields here are working copies. Changes to life and experience go to the manager first and are
 * then pulled back by GetPlayerDate or the TongBu methods, which also pass them to the HUD when
 * there is one. Awake builds the body, areas and states once, and Init prepares the character
 * again for a map. The trigger areas feed the target lists that the states read, and damage comes
 * in through ShouShang and RemoveHP, which can end in a potion or in death.
 */
#include "creatures/Player.h"

#include <cmath>

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "creatures/BuffController.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/ChongWu.h"
#include "creatures/CreatureMap.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/CreatureViews.h"
#include "creatures/PlayerStates.h"
#include "creatures/Trigger.h"
#include "data/LanguageDataManager.h"
#include "data/TextJoin.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "items/AffixesLeiXing.h"
#include "items/ItemEnums.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerXingXiang.h"
#include "player/view/PlayerXingXiangView.h"
#include "ui/TiShiManager.h"

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() is null outside that span. It does not own
// the character.
Player* instance = nullptr;

constexpr float kBodyRadius = 10.0f;

// Truncation toward zero of a single-precision product, as every product with fractions.
int64_t Times(int64_t v, float f) {
  // The value goes through float before the product, so 15 * 1.5 = 22.5 gives 22, and values above
  // 16777216 may already be rounded before they are multiplied.
  return static_cast<int64_t>(static_cast<float>(v) * f);
}

// The area is a child of the character, so it moves along with it. The Trigger sits on the same
// object as the collider because TriggerOf looks for it there.
engine::CircleCollider2D* MakeArea(engine::Object& root, const char* name, float radius) {
  engine::Object& o = root.GetScene().CreateObject(name, &root);
  o.SetLayer(GetCreatureLayers().playerArea);
  auto* c = o.AddComponent<engine::CircleCollider2D>(radius, true);
  o.AddComponent<Trigger>();
  return c;
}

// Null when the area is gone or carries no Trigger, so callers test the result.
Trigger* TriggerOf(const engine::Ref<engine::CircleCollider2D>& area) {
  engine::CircleCollider2D* c = area.Get();
  return c ? c->GetObject().GetComponent<Trigger>() : nullptr;
}

void SetAreaActive(const engine::Ref<engine::CircleCollider2D>& area, bool on) {
  if (engine::CircleCollider2D* c = area.Get()) c->GetObject().SetActive(on);
}

void SetAreaRadius(const engine::Ref<engine::CircleCollider2D>& area, float r) {
  engine::CircleCollider2D* c = area.Get();
  // GetPlayerDate runs on every stat refresh, mostly with the same radius, so the collider is
  // touched only when the value differs.
  if (c && c->Radius() != r) c->SetRadius(r);
}

}  // namespace

Player* Player::Instance() {
  return instance;
}

// ---- creation --------------------------------------------------------------------------------

void Player::Awake() {
  instance = this;
  IPlayerAvatar::Install(this);
  // The order matters: the base Awake calls PeiZhiTrigger, which finds only areas that BuildParts
  // has already made, and the change to idle needs the states that MakeStates registers.
  BuildParts();
  ShengWuClass::Awake();  // body, collider, PeiZhiTrigger
  MakeStates();
  fsmManager.ChangeState(PlayerState::idle);
}

void Player::OnDestroy() {
  // If another character has woken up since and taken over the pointer, it must stay, so only the
  // current holder clears it.
  if (instance == this) instance = nullptr;
  IPlayerAvatar::Uninstall(this);
}

// The parts the character's scene object does not bring itself: its body, the three areas
// and the layered look.
void Player::BuildParts() {
  engine::Object& root = GetObject();
  if (root.Tag().empty()) root.SetTag("Player");
  root.SetLayer(GetCreatureLayers().player);
  if (!GetComponent<engine::Rigidbody2D>()) root.AddComponent<engine::Rigidbody2D>();
  if (!GetComponent<engine::CircleCollider2D>()) {
    root.AddComponent<engine::CircleCollider2D>(kBodyRadius, false);
  }
  // Each part is made only when its reference is empty, so one that is already set is kept. The
  // radii are starting values: GetPlayerDate later replaces those of GongJiFanWei and JianCeFanWei
  // with the manager's numbers.
  if (!GongJiFanWei.Get()) {
    GongJiFanWei = engine::Ref<engine::CircleCollider2D>(MakeArea(root, "GongJiFanWei", 30.0f));
  }
  if (!YuanChengFanWei.Get()) {
    YuanChengFanWei =
        engine::Ref<engine::CircleCollider2D>(MakeArea(root, "YuanChengFanWei", 100.0f));
  }
  if (!JianCeFanWei.Get()) {
    JianCeFanWei = engine::Ref<engine::CircleCollider2D>(MakeArea(root, "JianCeFanWei", 150.0f));
  }
  if (!Sprite.Get()) {
    engine::Object& look = root.GetScene().CreateObject("Sprite", &root);
    Sprite = engine::Ref<engine::Sprite>(look.AddComponent<engine::Sprite>());
    playXingXiang = engine::Ref<PlayerXingXiang>(look.AddComponent<PlayerXingXiang>());
    // The view asks through this function, so it sees the flag as it is at the moment of the call.
    // It captures the character and must not be called after the character is gone.
    look.AddComponent<PlayerXingXiangView>()->IsMoving = [this] { return dongHua.isMove; };
  }
  if (!buffController.Get()) buffController = engine::Ref<BuffController>(AddBuffRow(root, 30.0f));
  // A speed of 1 or less counts as not configured and becomes 120; a larger one is kept.
  if (speed <= 1.0f) speed = 120.0f;
  nextWaypontDistance = 3.0f;
  // The HUD's belt drinks when there is one (its buttons keep their cooldown).
  ZiDongHeYao = [this](int32_t leiXing) {
    // The HUD is looked up at each call, so one that appears later takes over from the plain belt
    // search without installing anything.
    if (IPlayerHud* hud = IPlayerHud::Instance()) {
      hud->ZiDongHeYao(leiXing);
      return true;
    }
    return DrinkFromBelt(leiXing);
  };
}

void Player::MakeStates() {
  fsmManager.AddState(std::make_unique<Idle_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Move_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Attack_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<JiangChiHit_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<JiangChiBlock_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<ZhaoGuai_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<ZhuiJi_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<CaiJi_Player>(this, &fsmManager));
  fsmManager.AddState(std::make_unique<Dead_Player>(this, &fsmManager));
}

// GongJiFanWei reports monsters only, while JianCeFanWei also reports gatherables through its
// second pair of callbacks. YuanChengFanWei is switched on but gets no callbacks here. The
// callbacks are in place before the areas are switched on.
void Player::PeiZhiTrigger() {
  if (Trigger* attack = TriggerOf(GongJiFanWei)) {
    attack->SetJianCeLeiXing(
        "GuaiWu", [this](ShengWuClass* sw) { AddGongJi(sw); },
        [this](ShengWuClass* sw) { RemoveGongJi(sw); });
  }
  if (Trigger* seen = TriggerOf(JianCeFanWei)) {
    seen->SetJianCeLeiXing(
        "GuaiWu", [this](ShengWuClass* sw) { AddJianCe(sw); },
        [this](ShengWuClass* sw) { RemoveJianCe(sw); }, [this](CaiJiWuClass* c) { ADDCaiJiWu(c); },
        [this](CaiJiWuClass* c) { RemoveCaiJiWu(c); });
  }
  SetAreaActive(GongJiFanWei, true);
  SetAreaActive(YuanChengFanWei, true);
  SetAreaActive(JianCeFanWei, true);
}

// ---- map entry and stats ---------------------------------------------------------------------

void Player::Init() {
  ++initCount;
  // Gathering yields follow the level of the map the character stands in.
  ItemManager::Instance().SetChangJingLevelSource([] {
    // The map is asked for at each call rather than kept, so the level stays right after a map
    // change. Without a map the level is 1.
    const ICreatureMap* map = ICreatureMap::Instance();
    return map ? map->ChangJingLevel() : 1;
  });
  playerManager = &PlayerManager::Instance();
  // Must come before GetPlayerDate, or the fields would be filled with the life of a dead
  // character.
  if (playerManager->PlayerHP() == 0) playerManager->FuHuo();
  GetPlayerDate();
  ShengWuClass::Init();
  if (IPlayerHud* hud = IPlayerHud::Instance()) {
    hud->TongBuLevel(level);
    hud->TongBuEXP(exp, expMax);
    hud->TongBuYaoDai();
  }
  // Run after the base Init so that the manager's life has the last word over whatever the base
  // put into hp.
  TongBuHP();
  TongBuMP();
  SetYouLing(false);
  // A new map: whatever the character was doing belonged to the old one.
  kaoJinDuiXiang.Reset();
  fsmManager.ChangeState(PlayerState::idle);
}

// Copies in one direction, from the manager to the character. A stat written only to a field here
// is lost at the next refresh, so lasting changes belong in the manager.
void Player::GetPlayerDate() {
  ++getPlayerDateCount;
  PlayerManager& pm = PlayerManager::Instance();
  playerManager = &pm;
  level = pm.PlayerLevel();
  playerZhiYe = pm.PlayerZhiYe();
  exp = pm.PlayerEXP();
  expMax = pm.PlayerEXPMax();
  str = pm.PlayerStr();
  dex = pm.PlayerDex();
  vit = pm.PlayerVit();
  ene = pm.PlayerEne();
  defense = pm.PlayerDefense();
  block = pm.PlayerBlock();
  hp = pm.PlayerHP();
  hpMax = pm.PlayerHPMax();
  mp = pm.PlayerMP();
  mpMax = pm.PlayerMPMax();
  const MinMaxClass damage = pm.PlayerDamage();
  damageMin_M = damage.min;
  damageMax_M = damage.max;
  jiangChiTimeMax_Hit = pm.JiangChiTimeMax_Hit();
  jiangChiTimeMax_Block = pm.JiangChiTimeMax_Block();
  attackRangeEnum = pm.PlayerAttackRange();
  SetAreaRadius(JianCeFanWei, pm.ShiYeFanWei());
  // The camera gets the same number as the detection area, so the two stay matched when the view
  // range changes.
  if (IPlayerCamera* camera = IPlayerCamera::Instance()) camera->SetZheZhaoSize(pm.ShiYeFanWei());
  SetAreaRadius(GongJiFanWei, pm.DamageFanWei());
  hitSpeed = pm.DamageSpeed();
  attackRating_M = pm.PlayerAttackRating();
  attackRating_R = pm.PlayerAttackRating();
  damageRes = pm.PlayerRes_Danage();
  magicRes = pm.PlayerRes_Magic();
  fireRes = pm.PlayerRes_Fire();
  coldRes = pm.PlayerRes_Cold();
  lightingRes = pm.PlayerRes_Lighting();
  poisonRes = pm.PlayerRes_Poinson();
  GetYuanSuDamage();
  if (PlayerXingXiang* look = playXingXiang.Get()) look->GengXinXingXiang();
  SetPet();
}

void Player::SetChongWuDuiXiang(ChongWu* pet) {
  chongWuDuiXiang = engine::Ref<ChongWu>(pet);
}

void Player::SetPet() {
  // The pet is looked up only while the reference is empty. It may still be missing at an early
  // refresh, and a later one picks it up.
  if (!chongWuDuiXiang.Get()) chongWuDuiXiang = engine::Ref<ChongWu>(ChongWu::Instance());
  ChongWu* pet = chongWuDuiXiang.Get();
  if (!pet) return;
  const ItemPtr& item = PlayerManager::Instance().ZhuangBei_ChongWu();
  // An equipped pet item with no durability left counts as no pet: at 1 the pet is shown, at 0 it
  // is hidden.
  if (item && item->NaiJiu() > 0) {
    pet->GetObject().SetActive(true);
    pet->SetChongWu();
  } else {
    pet->GetObject().SetActive(false);
  }
}

// The amounts are rolled here and not per hit, so they hold until the next refresh. Fire and
// lightning last 0 seconds, cold and poison carry the duration of their affix, and poison takes
// its lower value without a roll.
void Player::GetYuanSuDamage() {
  const PlayerManager& pm = PlayerManager::Instance();
  std::vector<DamageClass> list;
  if (const MagicClass* m = pm.GetMagic(AffixesLeiXing::AddFireDamage)) {
    list.push_back({DamageEnum::Fire, RandomLong(m->AddConust(), m->UpConust()), 0.0f});
  }
  if (const MagicClass* m = pm.GetMagic(AffixesLeiXing::AddLightingDamage)) {
    list.push_back({DamageEnum::Lighting, RandomLong(m->AddConust(), m->UpConust()), 0.0f});
  }
  if (const MagicClass* m = pm.GetMagic(AffixesLeiXing::AddColdDamage)) {
    list.push_back({DamageEnum::Cold, RandomLong(m->AddConust(), m->UpConust()), m->ChiXuTime()});
  }
  if (const MagicClass* m = pm.GetMagic(AffixesLeiXing::AddPoisonDamage)) {
    list.push_back({DamageEnum::Poison, m->AddConust(), m->ChiXuTime()});
  }
  if (list.empty()) {
    // No elements is stored as an empty optional, not as an empty list.
    yuanSuDamages.reset();
  } else {
    yuanSuDamages = std::move(list);
  }
}

void Player::TongBuHP() {
  ++tongBuHPCount;
  const PlayerManager& pm = PlayerManager::Instance();
  hp = pm.PlayerHP();
  hpMax = pm.PlayerHPMax();
  if (engine::Object* bar = XueTiaoUI.Get()) {
    // The bar is known only as an object, so its components are searched for those that implement
    // IXueTiao.
    for (const auto& c : bar->Components()) {
      if (auto* view = dynamic_cast<IXueTiao*>(c.get())) view->SetXieTiao(hp, hpMax);
    }
  }
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->TongBuHP(hp, hpMax);
}

void Player::TongBuMP() {
  ++tongBuMPCount;
  const PlayerManager& pm = PlayerManager::Instance();
  mp = pm.PlayerMP();
  mpMax = pm.PlayerMPMax();
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->TongBuMP(mp, mpMax);
}

void Player::TongBuEXP() {
  const PlayerManager& pm = PlayerManager::Instance();
  exp = pm.PlayerEXP();
  expMax = pm.PlayerEXPMax();
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->TongBuEXP(exp, expMax);
}

// ---- targets -----------------------------------------------------------------------------------

void Player::AddJianCe(ShengWuClass* SW) {
  ShengWuClass::AddJianCe(SW);
  // Tested after the base call, which may have just chosen the target. Detection alone starts a
  // fight only in auto-fight, whereas RemoveJianCe ends it in either mode once no target is left.
  if (isZiDongDaGuai && JianCeObject.Get()) isZhanDou = true;
}

void Player::RemoveJianCe(ShengWuClass* SW) {
  ShengWuClass::RemoveJianCe(SW);
  if (!JianCeObject.Get()) isZhanDou = false;
}

void Player::ADDCaiJiWu(CaiJiWuClass* c) {
  if (c) caiJiList.emplace_back(c);
}

void Player::RemoveCaiJiWu(CaiJiWuClass* c) {
  // Also sweeps out references whose gatherable no longer exists, so the list does not collect
  // dead entries.
  std::erase_if(caiJiList, [c](const auto& r) { return !r.Get() || r.Get() == c; });
}

void Player::SetCaiJiDuiXiang(CaiJiWuClass* c) {
  caiJiDuiXiang = engine::Ref<CaiJiWuClass>(c);
}

// ---- combat ------------------------------------------------------------------------------------

std::string Player::AttackTrigger() const {
  const ItemPtr& weapon = PlayerManager::Instance().ZhuangBei_Shou_L();
  if (!weapon) return "Hit";
  switch (static_cast<ItemLeiXing>(weapon->ItemLeiXing())) {
    case ItemLeiXing::Gong:
    case ItemLeiXing::YouXiaGong:
      return "SheJi";
    case ItemLeiXing::ShiZiGong:
      return "NuShe";
    case ItemLeiXing::BiShou:
    case ItemLeiXing::QuanRen:
      return "Ci";
    case ItemLeiXing::ChangMao:
    case ItemLeiXing::FaZhang:
    case ItemLeiXing::YouXiaChangMao:
      return "ShuangShouCi";
    case ItemLeiXing::TouZhi:
    case ItemLeiXing::BiaoQiang:
    case ItemLeiXing::YouXiaBiaoQiang:
      return "Reng";
    default:
      // Weapon types not listed above are told apart by hands alone; a one-handed one uses the
      // same trigger as bare hands.
      return weapon->IsShuangShou() ? "ZhongKan" : "Hit";
  }
}

namespace {
// A weapon loses durability on 5 draws of 101.
void WeaponWear() {
  const ItemPtr& weapon = PlayerManager::Instance().ZhuangBei_Shou_L();
  if (!weapon) return;
  if (engine::Random::Shared().Range(0, 101) <= 4) weapon->RemoveNaiJiu();
}
}  // namespace

ShengWuClass* Player::Hit_Melee() {
  // Wear is drawn per swing, before the base looks for a victim, so a swing that hits nothing can
  // cost durability too.
  WeaponWear();
  return ShengWuClass::Hit_Melee();
}

void Player::Hit_Ranged() {
  WeaponWear();
  ShengWuClass* target = GongJiObject.Get();
  ICreatureMap* map = ICreatureMap::Instance();
  if (!target || !map) return;
  const engine::Vec2 d = target->GetObject().Position() - GetObject().Position();
  const float length = d.Length();
  // Unit direction to the target: 30 across and 40 up has length 50 and gives (0.6, 0.8). On the
  // same spot it stays zero, which avoids a division by zero.
  const engine::Vec2 dir = length < 1e-5f ? engine::Vec2{} : d / length;
  const ItemPtr& weapon = PlayerManager::Instance().ZhuangBei_Shou_L();
  map->SheJian(weapon.get(), this, dir.x, dir.y, 0.0f, "GuaiWu", damageMin_M, damageMax_M,
               YuanSuDamages());
}

bool Player::ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum jiLi,
                       const std::vector<DamageClass>* yuanSu) {
  const bool applied = ShengWuClass::ShouShang(SW, shangHai, jiLi, yuanSu);
  if (applied) {
    ChangeStateIfAny(PlayerState::jiangChi_Hit);
    if (IPlayerCamera* camera = IPlayerCamera::Instance()) camera->Shake();
    PlayerManager::Instance().XiaoHaoNaiJiu();
    const MagicClass* reflect = PlayerManager::Instance().GetMagic(AffixesLeiXing::DamageReflect);
    // The reflected hit needs a known attacker. It is rolled anew each time, counts as melee and
    // carries no elements.
    if (reflect && SW) {
      SW->ShouShang(this, RandomLong(reflect->AddConust(), reflect->UpConust()),
                    AttackRangeEnum::Melee, nullptr);
      GetTeXiao("TX_Hit");
    }
  }
  if (isDead) return applied;
  // In auto-fight with nothing detected, the attacker is remembered as the one to approach. This
  // also happens when the hit was not applied, but not once the character is dead.
  if (isZiDongDaGuai && !JianCeObject.Get() && SW) kaoJinDuiXiang = engine::Ref<ShengWuClass>(SW);
  return applied;
}

void Player::RemoveHP(ShengWuClass* SW, DamageEnum leiXing, int64_t damage) {
  if (isDead) return;
  PlayerManager& pm = PlayerManager::Instance();
  pm.RemoveHP(damage);
  TongBuHP();
  ShowText(SW, leiXing, std::to_string(damage));
  // TongBuHP has already refreshed hp, so the ratio is the one after the hit: with 30 of 100 left
  // and a threshold of 0.4, 0.3 is below it and a potion is asked for. Death is tested first, so a
  // deadly hit drinks nothing.
  if (pm.PlayerHP() <= 0) {
    ShengWuSiWang();
  } else if (hpMax > 0 && static_cast<float>(hp) / static_cast<float>(hpMax) < pm.HeHongFloat()) {
    ++ziDongHeYaoCount;
    if (ZiDongHeYao) ZiDongHeYao(static_cast<int32_t>(ItemEffectLeiXing::AddHP));
  }
}

bool Player::DrinkFromBelt(int32_t leiXing) {
  PlayerManager& pm = PlayerManager::Instance();
  for (const ItemPtr& item : pm.YaoDaiItemList()) {
    if (!item) continue;
    for (const ItemEffect& e : item->ItemXiaoGuo()) {
      if (e.LeiXing() != leiXing) continue;
      // Only the first matching item is tried; if its use is refused, the search ends without
      // looking at later slots.
      if (pm.UseItem(item, 0) != 0) return false;
      TongBuHP();
      return true;
    }
  }
  return false;
}

void Player::ShengWuSiWang() {
  ShengWuClass::ShengWuSiWang();
  MusicManager::Se(soundpaths::kPlayerSiWang);
  PlayerManager::Instance().ZhuangBeiNaiJiuHalf();
  ++deathCount;
}

// ---- progress ------------------------------------------------------------------------------

void Player::AddEXP(int32_t lv, int64_t e) {
  // Counted before the early returns, so kills too low to give experience are included.
  ++killCount;
  int64_t gain = e;
  if (lv > 0) {
    const MagicClass* m = PlayerManager::Instance().GetMagic(AffixesLeiXing::AddEXP);
    const int64_t bonus = m ? m->AddConust() : 0;
    const int32_t L = level;
    // At level 10 with 100 experience and a bonus of 5, a monster of level 11 or more gives 155,
    // levels 8 to 10 give 105, levels 5 to 7 give 35, and level 4 or less gives nothing. A level
    // of 0 or less skips this block and pays the plain amount without bonus.
    if (lv > L) {
      gain = Times(e, 1.5f) + bonus;
    } else if (lv >= L - 2) {
      gain = e + bonus;
    } else if (lv >= L - 5) {
      gain = Times(e, 0.3f) + bonus;
    } else {
      return;
    }
  }
  if (gain <= 0) return;
  // Comparing before and after means a gain worth several levels shows one notice, with the final
  // level.
  const int32_t before = PlayerManager::Instance().PlayerLevel();
  PlayerManager::Instance().AddEXP(gain);
  if (PlayerManager::Instance().PlayerLevel() > before) {
    ShowLevelUp(PlayerManager::Instance().PlayerLevel());
  }
  GetPlayerDate();
  TongBuHP();
  TongBuMP();
  TongBuEXP();
  if (IPlayerHud* hud = IPlayerHud::Instance()) hud->TongBuLevel(level);
}

bool Player::ShiQuItem(const ItemPtr& item) {
  if (!item) return false;
  // Read before the item is handed over, so the toast shows the amount picked up whatever the bag
  // does with the stack.
  const int32_t count = item->ItemConut();
  if (PlayerManager::Instance().AddBeiBaoItem(item)) {
    ++shiQuCount;
    if (TiShiManager* tiShi = TiShiManager::Instance()) tiShi->SetTiShi_R(item, count);
    return true;
  }
  if (TiShiManager* tiShi = TiShiManager::Instance()) {
    tiShi->SetCuoWuTiShi(LanguageDataManager::Instance().GetLanguageText("TS_BeiBaoMax"));
  }
  return false;
}

void Player::AddHP(int64_t h) {
  if (isDead) return;
  PlayerManager::Instance().AddHP(h);
  TongBuHP();
}

bool Player::SetGuaJi() {
  isZiDongDaGuai = !isZiDongDaGuai;
  return isZiDongDaGuai;
}

void Player::SetYouLing(bool on) {
  if (PlayerXingXiang* look = playXingXiang.Get()) look->SetYouLing(on);
}

void Player::YinCangWuQi(int index, bool b) {
  if (PlayerXingXiang* look = playXingXiang.Get()) look->YinCangWuQi(index, b);
}

void Player::HuiCheng() {
  if (IMapTravel* travel = IMapTravel::Instance()) travel->LoadMap("Map0", 0);
  FuHuo();
}

void Player::ShowLevelUp(int32_t newLevel) {
  GetTeXiao("LevelUp");
  // The new level joins the toasts: over the character it would rise into the quest line.
  if (TiShiManager* tiShi = TiShiManager::Instance()) {
    const LanguageDataManager& text = LanguageDataManager::Instance();
    tiShi->SetShengJiTiShi(text.GetLanguageText("Level") + text.WordGap() + std::to_string(newLevel));
  }
}

void Player::ShowSiWang(float secondsLeft) {
  // 9.2 seconds shows 10 and exactly 0 shows 0. Negative values are caught first, because rounding
  // -0.5 up would give 0 and leave the notice visible.
  const int seconds = secondsLeft < 0 ? -1 : static_cast<int>(std::ceil(secondsLeft));
  // Calls within the same second end here, so the text is rebuilt once per second. As the field
  // starts at -1, hiding a notice that was never shown creates nothing.
  if (seconds == siWangSeconds) return;
  siWangSeconds = seconds;
  // Made at the first death and then kept; later calls only switch it on or off and change its
  // text.
  if (!siWangGO && seconds >= 0) {
    engine::Object& o = GetObject().GetScene().CreateObject("SiWang", &GetObject());
    auto* text = o.AddComponent<engine::TextRenderer>();
    text->SetScreenAnchor({0.5f, 0.28f}, {0, 0});
    text->SetFontSize(40.0f);
    text->SetColor(engine::Color::FromBytes(255, 110, 90));
    siWangGO = engine::Ref<engine::Object>(&o);
  }
  engine::Object* o = siWangGO.Get();
  if (!o) return;
  o->SetActive(seconds >= 0);
  if (seconds < 0) return;
  const std::string line = tables::Fill(
      LanguageDataManager::Instance().GetLanguageText("TS_SiWang"), {std::to_string(seconds)});
  if (auto* text = o->GetComponent<engine::TextRenderer>()) text->SetText(line);
}

std::string Player::SiWangText() const {
  const engine::Object* o = siWangGO.Get();
  if (!o || !o->ActiveSelf()) return {};
  const auto* text = o->GetComponent<engine::TextRenderer>();
  return text ? text->Text() : std::string();
}

void Player::FuHuo() {
  ShowSiWang(-1.0f);
  // The qualified call runs just the base part, so the counter and target reset of Player::Init
  // are left out. The manager must be revived before GetPlayerDate copies its life.
  ShengWuClass::Init();
  PlayerManager::Instance().FuHuo();
  GetPlayerDate();
  TongBuHP();
  TongBuMP();
}
