#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "creatures/ShengWuClass.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"
#include "player/PlayerViews.h"

class CaiJiWuClass;
class ChongWu;
class PlayerManager;
class PlayerXingXiang;

/// The character's animation controller as the states see it: the triggers fired, in order,
/// and the one flag "IsMove". The drawing side reads it when the character is drawn.
struct PlayerDongHua {
  std::vector<std::string> triggers;
  bool isMove = false;
  void SetTrigger(const std::string& name) { triggers.push_back(name); }
  void SetBool(bool value) { isMove = value; }
};

/// The player character in the world: a creature whose stats come from the player manager,
/// moved by the joystick and driven by nine states. It lives in the start scene, hidden while
/// a map loads, and builds its own body and areas when it wakes.
class Player : public ShengWuClass, public IPlayerAvatar {
 public:
  /// Seconds in `die` before the character returns to town.
  static constexpr float kDeadTimeMax = 10.0f;

  static Player* Instance();

  void Awake() override;
  void OnDestroy() override;
  void PeiZhiTrigger() override;

  /// Prepares the character on entering a map: revives it when its life is 0, re-reads every
  /// stat, refills the creature, the ghost look off.
  void Init() override;
  int InitCount() const { return initCount; }

  /// Re-copies every stat from the player manager (after equipment, attribute or magic
  /// changes), the element list, the look and the pet.
  void GetPlayerDate() override;
  void TongBuHP() override;
  void TongBuMP() override;
  void TongBuEXP() override;
  int GetPlayerDateCount() const { return getPlayerDateCount; }
  int TongBuHPCount() const { return tongBuHPCount; }
  int TongBuMPCount() const { return tongBuMPCount; }

  /// The element list of the character's hits, rolled once per stat refresh.
  void GetYuanSuDamage();

  // ---- combat ----
  void AddJianCe(ShengWuClass* SW) override;
  void RemoveJianCe(ShengWuClass* SW) override;
  ShengWuClass* Hit_Melee() override;
  void Hit_Ranged() override;
  bool ShouShang(ShengWuClass* SW, int64_t shangHai, AttackRangeEnum jiLi,
                 const std::vector<DamageClass>* yuanSuDamages) override;
  void RemoveHP(ShengWuClass* SW, DamageEnum leiXing, int64_t damage) override;
  void ShengWuSiWang() override;
  /// The attack trigger of the equipped main-hand weapon.
  std::string AttackTrigger() const;

  // ---- progress and pick-up ----
  /// Experience for a kill of a monster of level `lv` worth `exp`.
  void AddEXP(int32_t lv, int64_t exp);
  /// An item picked up from the ground: false (and the error line) when the bag is full.
  bool ShiQuItem(const ItemPtr& item);
  void AddHP(int64_t h);
  /// Toggles auto-fight and returns the new setting.
  bool SetGuaJi();
  void SetYouLing(bool on);
  void YinCangWuQi(int index, bool b);
  void SetCaiJiDuiXiang(CaiJiWuClass* c);
  void ADDCaiJiWu(CaiJiWuClass* c);
  void RemoveCaiJiWu(CaiJiWuClass* c);
  /// Loads the town at its spawn point 0, then revives.
  void HuiCheng();
  void FuHuo();
  /// A level-up: a golden burst over the character, and the new level among the toasts.
  void ShowLevelUp(int32_t newLevel);
  /// The death notice in the middle of the screen with the whole seconds (rounded up) left
  /// until the return to town; a negative value hides it.
  void ShowSiWang(float secondsLeft);
  /// What the death notice says now; empty while hidden.
  std::string SiWangText() const;

  // ---- joystick ----
  void SetJoystick(float x, float y) {
    joystickX = x;
    joystickY = y;
  }
  float JoystickX() const { return joystickX; }
  float JoystickY() const { return joystickY; }
  bool IsJoystickMoved() const { return joystickX != 0.0f || joystickY != 0.0f; }

  /// How the character drinks an automatic life potion: the HUD's belt installs its own; until
  /// it does, the first belt item with a life effect is used. True when one was drunk.
  std::function<bool(int32_t leiXing)> ZiDongHeYao;
  int ZiDongHeYaoCount() const { return ziDongHeYaoCount; }

  // ---- read-only ----
  int64_t MP() const { return mp; }
  int64_t MPMax() const { return mpMax; }
  int64_t EXP() const { return exp; }
  int64_t EXPMax() const { return expMax; }
  int32_t PlayerZhiYe() const { return playerZhiYe; }
  int32_t Str() const { return str; }
  int32_t Dex() const { return dex; }
  int32_t Vit() const { return vit; }
  int32_t Ene() const { return ene; }
  int64_t DamageMin() const { return damageMin_M; }
  int64_t DamageMax() const { return damageMax_M; }
  ChongWu* ChongWuDuiXiang() const { return chongWuDuiXiang.Get(); }
  CaiJiWuClass* CaiJiDuiXiang() const { return caiJiDuiXiang.Get(); }
  const std::vector<engine::Ref<CaiJiWuClass>>& CaiJiList() const { return caiJiList; }
  bool IsZiDongDaGuai() const { return isZiDongDaGuai; }
  ShengWuClass* KaoJinDuiXiang() const { return kaoJinDuiXiang.Get(); }
  void ClearKaoJinDuiXiang() { kaoJinDuiXiang.Reset(); }
  PlayerDongHua& DongHua() { return dongHua; }
  PlayerXingXiang* XingXiang() const { return playXingXiang.Get(); }
  void SetChongWuDuiXiang(ChongWu* pet);
  /// How the character dies and returns, counted for the people who tune the game.
  int DeathCount() const { return deathCount; }
  /// Kills reported to the character (every monster's death gives it its experience).
  int KillCount() const { return killCount; }
  /// Items the character took from the ground, its own steps and the pet's.
  int ShiQuCount() const { return shiQuCount; }
  /// Seconds before auto-fight searches again after a search found nothing to hunt.
  static constexpr float kZhaoGuaiRetry = 1.0f;
  float ZhaoGuaiWait() const { return zhaoGuaiWait; }
  void SetZhaoGuaiWait(float s) { zhaoGuaiWait = s; }

 private:
  void BuildParts();
  void MakeStates();
  void SetPet();
  bool DrinkFromBelt(int32_t leiXing);

  PlayerManager* playerManager = nullptr;
  engine::Ref<PlayerXingXiang> playXingXiang;
  PlayerDongHua dongHua;
  int32_t playerZhiYe = 0;
  int32_t str = 0, dex = 0, vit = 0, ene = 0;
  int64_t mp = 0, mpMax = 0;
  int64_t exp = 0, expMax = 0;
  engine::Ref<ChongWu> chongWuDuiXiang;
  engine::Ref<CaiJiWuClass> caiJiDuiXiang;
  std::vector<engine::Ref<CaiJiWuClass>> caiJiList;
  bool isZiDongDaGuai = false;
  float joystickX = 0.0f, joystickY = 0.0f;
  engine::Ref<ShengWuClass> kaoJinDuiXiang;
  float zhaoGuaiWait = 0.0f;

  int initCount = 0;
  int getPlayerDateCount = 0;
  int tongBuHPCount = 0;
  int tongBuMPCount = 0;
  int ziDongHeYaoCount = 0;
  int deathCount = 0;
  int killCount = 0;
  int shiQuCount = 0;
  engine::Ref<engine::Object> siWangGO;
  int siWangSeconds = -1;
};
