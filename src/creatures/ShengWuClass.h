#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creatures/CreatureEnums.h"
#include "creatures/DamageClass.h"
#include "creatures/FSMManager.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/physics/Physics2D.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"

namespace engine {
class CircleCollider2D;
class Label;
class Rigidbody2D;
class Sprite;
struct PathResult;
}  // namespace engine
class BuffController;

/// The common base of every fighting actor (the player character and the monsters): combat
/// stats, the creatures inside its detection and attack areas and the targets picked from
/// them, hit resolution, taking damage with block, reduction, elements and resistances,
/// floating numbers, sprite feedback, death, and following paths from the path finder.
///
/// The object it sits on carries a Rigidbody2D and the solid CircleCollider2D of its body;
/// the template puts the areas, sprite, labels, HP bar and buff row on children and points
/// the public references below at them.
class ShengWuClass : public engine::Behaviour {
 public:
  /// Chance in percent (5..95) that an attack of `rating` by a creature of `level` hits a
  /// target of `targetDefense` and `targetLevel`; melee hits and projectiles share it.
  static int32_t HitChance(int32_t rating, int32_t level, int32_t targetDefense,
                           int32_t targetLevel);
  /// The damage roll: min at a draw of 0, max at a draw of 1 or more (about one roll in
  /// eleven), otherwise min + truncate(draw × (max − min)).
  static int64_t RandomLong(int64_t min, int64_t max);
  /// The floating-text colour of a kind.
  static engine::Color DamageColor(DamageEnum leiXing);

  ShengWuClass();
  ~ShengWuClass() override;

  // ---- lifecycle ----
  /// Takes the body and its collider, makes the state machine, wires the areas.
  void Awake() override;
  /// The first activation: empty target lists, no targets.
  void Start() override;
  /// Ticks the state machine.
  void FixedUpdate(float step) override;
  /// The subclasses wire their trigger areas here (empty in the base).
  virtual void PeiZhiTrigger() {}
  /// Back to life: full HP, not moving, body collider on, no stagger, marker off, paths reset.
  virtual void Init();
  /// Hides the creature.
  virtual void YinCang();

  // ---- targets ----
  virtual void AddJianCe(ShengWuClass* SW);
  virtual void RemoveJianCe(ShengWuClass* SW);
  virtual void AddYuanCheng(ShengWuClass* SW);
  virtual void RemoveYuanCheng(ShengWuClass* SW);
  virtual void AddGongJi(ShengWuClass* SW);
  virtual void RemoveGongJi(ShengWuClass* SW);
  /// Whether SW is in the attack list or in the detection list.
  bool IsCunZai(CreatureList list, const ShengWuClass* SW) const;
  /// The selection marker (monsters only).
  void SetXuanZe(XuanZeLevel level);
  /// Picks the attack and detected targets after a list changed.
  void PanDuanJianCe();

  // ---- combat ----
  /// A melee hit on the attack target: the target when it landed, else nullptr.
  virtual ShengWuClass* Hit_Melee();
  virtual void Hit_Ranged() {}
  virtual void Hit_Magic() {}
  virtual void Hit_YuanSu(DamageEnum kind, int64_t damage, float time) {
    (void)kind, (void)damage, (void)time;
  }
  virtual void JiTui() {}
  /// Takes a hit from SW: shangHai is the rolled damage or −1 for a miss; yuanSuDamages the
  /// attacker's elements (nullptr when it has none). True when damage was applied.
  virtual bool ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum jiLi,
                         const std::vector<DamageClass>* yuanSuDamages);
  /// One element of a successful hit.
  virtual void ShouShang_MagicAndYuanSu(ShengWuClass* SW, const DamageClass& damageClass);
  /// Removes HP, shows the number, dies below 1.
  virtual void RemoveHP(ShengWuClass* SW, DamageEnum leiXing, int64_t damage);
  virtual void ShengWuSiWang();
  /// Plays the pooled hit effect `name` on this creature.
  void GetTeXiao(const std::string& name);
  void AddBuff(const BuffClass& buff);
  void RemoveBuff(const BuffClass& buff);
  void SetBingDong(bool b);
  void SetZhongDu(bool b);
  void BingDong() { isBingDong = true; }

  // ---- sprite feedback ----
  void SpriteShanBai();
  void SpriteHuiFu();
  void SetSpriteColor(float r, float g, float b, float a);
  void HuiFuSpriteColor();
  void JiangChi_Hit(float step);
  void JiangChi_Block(float step);
  /// A ray from the creature along `direction` for `length` against `layerMask`.
  engine::RaycastHit2D Raycast(engine::Vec2 direction, float length, uint32_t layerMask);

  // ---- path following ----
  void InitAIXunLu();
  /// Follows `target`, asking for a new path now and every second.
  void AIXunLuStart(engine::Object* target);
  void AIXunLuOver();
  /// Goes back where the following began, at double speed.
  void FanHui();
  void HuiZhiLuJiang(engine::Vec2 destination);
  void UpdatePath();
  void OnPathComplete(const engine::PathResult& p);
  /// One physics step along the path.
  void UpdatePathMove(float step);
  void SetSpriteFangXiang(float x);

  // ---- read-only ----
  const std::string& Name() const { return ShengWuName; }
  int32_t Level() const { return level; }
  int64_t HP() const { return hp; }
  int64_t HPMax() const { return hpMax; }
  float Speed() const { return isBingDong ? speed * 0.5f : speed; }
  float HitSpeed() const { return isBingDong ? hitSpeed * 2.0f : hitSpeed; }
  float JiangChiTimeMax_Hit() const { return jiangChiTimeMax_Hit; }
  float JiangChiTimeMax_Block() const { return jiangChiTimeMax_Block; }
  AttackRangeEnum GetAttackRangeEnum() const { return attackRangeEnum; }
  int32_t AttackRating_M() const { return attackRating_M; }
  int32_t AttackRating_R() const { return attackRating_R; }
  int32_t Defense() const { return defense; }
  int32_t Block() const { return block; }
  engine::Rigidbody2D* Rbody() const { return rbody.Get(); }
  ShengWuClass* JianCeDuiXiang() const { return JianCeObject.Get(); }
  ShengWuClass* GongJiDuiXiang() const { return GongJiObject.Get(); }
  ShengWuClass* YuanChengDuiXiang() const { return YuanChengObject.Get(); }
  bool IsDead() const { return isDead; }
  bool IsMove() const { return isMove; }
  bool IsFanHui() const { return isFanHui; }
  bool IsBingDongNow() const { return isBingDong; }
  bool IsZhongDuNow() const { return isZhongDu; }
  bool IsJiangChiHit() const { return isJiangChi_Hit; }
  bool IsJiangChiBlock() const { return isJiangChi_Block; }
  bool ReachedEndOfPath() const { return reachedEndOfPath; }
  engine::Vec2 ChuShiZuoBiao() const { return chuShiZuoBiao; }
  const std::vector<engine::Vec2>* Path() const { return path ? &*path : nullptr; }
  int32_t CurrentWaypoint() const { return currentWaypoint; }
  size_t JianCeCount() const { return JianCeList.size(); }
  size_t GongJiCount() const { return GongJiList.size(); }
  FSMManager& Fsm() { return fsmManager; }
  BuffController* Buffs() const;
  const std::vector<DamageClass>* YuanSuDamages() const {
    return yuanSuDamages ? &*yuanSuDamages : nullptr;
  }

  // ---- set on the template ----
  void SetSpeed(float s) { speed = s; }
  void SetHitSpeed(float s) { hitSpeed = s; }
  void SetJiangChiTimeMax(float hit, float blockTime) {
    jiangChiTimeMax_Hit = hit;
    jiangChiTimeMax_Block = blockTime;
  }
  void SetNextWaypontDistance(float d) { nextWaypontDistance = d; }
  void SetShengWuLeiXing(ShengWuLei l) { shengWuLeiXing = l; }
  void SetYuanSuDamages(std::optional<std::vector<DamageClass>> d) { yuanSuDamages = std::move(d); }
  /// Radius of the body used for path requests (defaults to the body collider's).
  void SetPathRadius(float r) { pathRadius = r; }

  // Parts of the template (children of the creature's object).
  engine::Ref<engine::Label> NameText;
  engine::Ref<engine::Object> XueTiaoUI;  ///< carries an IXueTiao behaviour
  engine::Ref<engine::Object> DuiBaiUI;
  engine::Ref<engine::Sprite> XuanZeImage;
  engine::Ref<engine::Sprite> Sprite;
  engine::Ref<engine::CircleCollider2D> GongJiFanWei;
  engine::Ref<engine::CircleCollider2D> YuanChengFanWei;
  engine::Ref<engine::CircleCollider2D> JianCeFanWei;
  engine::Ref<engine::Object> TeXiaoFuJi;
  engine::Ref<BuffController> buffController;

 protected:
  // Fields in the order of the design; the subclasses configure them.
  FSMManager fsmManager;
  std::string ShengWuName = "NPC";
  ShengWuLei shengWuLeiXing = ShengWuLei::Wu;
  int32_t level = 1;
  int64_t hp = 0;
  int64_t hpMax = 0;
  float speed = 1.0f;
  float hitSpeed = 0.6f;
  float jiangChiTimeMax_Hit = 0.5f;
  float jiangChiTimeMax_Block = 0.5f;
  AttackRangeEnum attackRangeEnum = AttackRangeEnum::Melee;
  int64_t damageMin_M = 0;
  int64_t damageMax_M = 0;
  int64_t damageMin_R = 0;
  int64_t damageMax_R = 0;
  std::optional<std::vector<DamageClass>> yuanSuDamages;
  int32_t attackRating_M = 0;
  int32_t attackRating_R = 0;
  int32_t defense = 0;
  int32_t block = 0;
  int32_t damageRes = 0;
  int32_t magicRes = 0;
  int32_t fireRes = 0;
  int32_t coldRes = 0;
  int32_t lightingRes = 0;
  int32_t poisonRes = 0;
  engine::Ref<engine::Rigidbody2D> rbody;
  engine::Ref<engine::CircleCollider2D> MyCollider;
  engine::Ref<ShengWuClass> JianCeObject;
  engine::Ref<ShengWuClass> YuanChengObject;
  engine::Ref<ShengWuClass> GongJiObject;
  std::vector<engine::Ref<ShengWuClass>> JianCeList;
  std::vector<engine::Ref<ShengWuClass>> YuanChengList;
  std::vector<engine::Ref<ShengWuClass>> GongJiList;
  bool isMove = false;
  bool isDead = false;
  bool isZhanDou = false;
  bool isZhuDong = false;
  bool isJiangChi_Hit = false;
  bool isJiangChi_Block = false;
  bool isBingDong = false;
  bool isZhongDu = false;
  float nextWaypontDistance = 1.0f;
  std::optional<std::vector<engine::Vec2>> path;
  int32_t currentWaypoint = 0;
  bool reachedEndOfPath = false;
  engine::Vec2 chuShiZuoBiao;
  engine::Ref<engine::Object> muBiaoTF;
  engine::Vec2 linShiZuoBiao;
  bool isFanHui = false;
  float jiangChiTime_Hit = 0.0f;
  float jiangChiTime_Block = 0.0f;
  float pathRadius = -1.0f;

  /// Shows a floating text at this creature, drifting away from SW.
  void ShowText(ShengWuClass* SW, DamageEnum leiXing, const std::string& text);
  /// The state machine's state if registered (a creature without it just does not stagger).
  void ChangeStateIfAny(PlayerState id);

 private:
  float PathRadius() const;
  void RequestPath(engine::Vec2 destination);

  engine::TweenHandle xuanZeTween;
  engine::TweenHandle shakeTween;
  engine::TweenHandle facingTween;
  float facingTarget = 0.0f;
  int pathRequest = 0;
};
