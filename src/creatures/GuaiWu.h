#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/ShengWuClass.h"
#include "data/LanguageDataManager.h"

/// A monster. The scene manager takes it from the pool "GuaiWu", places it and calls
/// SetGuaiWu; from then on its eight states drive it: it wanders, notices the player, chases
/// (on sight when aggressive, always once the player steps out of reach but stays in sight),
/// gives up 500 units from where the chase began, attacks, staggers, and on death drops loot,
/// gives experience, counts for the quests and one second later makes room for a new one.
///
/// The template puts the detection area "JianCeFanWei" and the attack area "GongJiFanWei"
/// (each a trigger CircleCollider2D with a Trigger) on children and sets speed, attack
/// interval, stagger maxima, way point distance and the minimap pictures. Its name ("Level"
/// and the kind's name) follows the language setting.
class GuaiWu : public ShengWuClass, public ILanguageLabel {
 public:
  static constexpr const char* kPool = "GuaiWu";
  /// Attack-area radius of melee and ranged monsters (world units).
  static constexpr float kMeleeRadius = 30.0f;
  static constexpr float kRangedRadius = 100.0f;
  /// A chase ends this far from where it began.
  static constexpr float kJuLiMax = 500.0f;
  /// The emote a monster shows when it notices the character (an exclamation mark).
  static constexpr int kJingTan = 0;

  /// Creation: the creature hook (areas), the eight states, then `idle`.
  void Awake() override;
  void FixedUpdate(float step) override;
  void PeiZhiTrigger() override;

  /// Configures this monster from monster row `id`, difficulty column `nanDu`. A row
  /// without that column is broken content: logged, and the monster keeps its old values.
  virtual void SetGuaiWu(int32_t id, int32_t nanDu);
  /// Chooses the minimap marker from the quest state.
  virtual void GengXinMiNiMapIcon();
  /// Names the monster by its level and kind in the current language.
  void SetLanguageTextName() override;

  void Init() override;
  bool ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum jiLi,
                 const std::vector<DamageClass>* yuanSuDamages) override;
  void ShengWuSiWang() override;
  void Hit_Ranged() override;
  /// Back to the pool; a new random monster takes its place on the same map.
  void YinCang() override;
  void AddJianCe(ShengWuClass* SW) override;
  void RemoveJianCe(ShengWuClass* SW) override;
  void AddGongJi(ShengWuClass* SW) override;
  void RemoveGongJi(ShengWuClass* SW) override;

  // ---- read-only ----
  int32_t GuaiWuID() const { return guaiWuID; }
  int64_t GuaiWuEXP() const { return EXP; }
  bool IsZhuDong() const { return isZhuDong; }
  bool IsZhanDou() const { return isZhanDou; }
  int64_t DamageMin_R() const { return damageMin_R; }
  int64_t DamageMax_R() const { return damageMax_R; }
  int32_t DamageRes() const { return damageRes; }
  int32_t PoisonRes() const { return poisonRes; }
  float GongJiRadius() const;
  /// The length of the last fixed step (the states read it).
  float Step() const { return step; }
  /// How often the marker was chosen, and which picture it has now.
  int MarkerRefreshCount() const { return markerRefreshCount; }
  const std::string& MiNiMapPath() const { return miNiMapPath; }
  /// How often the exclamation emote showed (aggressive monsters noticing the player).
  int JingTanCount() const { return jingTanCount; }
  /// Makes the emote: the speech bubble shows it when it exists.
  void ShowJingTan();
  /// True when nothing of layer "ZuDang" lies between this monster and `target`.
  bool IsClearTo(const ShengWuClass& target);
  void FaceTo(const ShengWuClass& target);
  void ClearJiangChiBlock() { isJiangChi_Block = false; }
  /// Moves the body by `delta` (the wander).
  void MoveBy(engine::Vec2 delta);

  // ---- set on the template ----
  engine::Ref<engine::Sprite> MiNiMapIcon;
  /// Index 0 ordinary monster, 1 monster an accepted kill quest asks for.
  std::vector<std::string> MiNiMapSprites{"MiniMap/Guai_0", "MiniMap/Guai_1"};

 protected:
  int64_t EXP = 0;
  int32_t guaiWuID = 0;

 private:
  float step = 0.02f;
  int markerRefreshCount = 0;
  int jingTanCount = 0;
  std::string miNiMapPath;
};
