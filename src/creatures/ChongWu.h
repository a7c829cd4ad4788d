#pragma once

#include <optional>
#include <vector>

#include "creatures/FSMManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "items/ItemClass.h"

class DiaoLuoItem;
class Trigger;
namespace engine {
class CircleCollider2D;
class Label;
class Rigidbody2D;
class Sprite;
struct PathResult;
}  // namespace engine

/// The character's pet. It exists while a pet item with durability sits in the pet slot; an
/// egg hatches by the play time it spends equipped, and a hatched pet walks to the drops near
/// it (its touch hands them to the character) and otherwise follows the character when it
/// falls more than 100 units behind. It does not fight and cannot be hurt. Its name follows
/// the language setting.
class ChongWu : public engine::Behaviour, public ILanguageLabel {
 public:
  static constexpr float kGenSuiJuLi = 100.0f;  ///< follows beyond this distance

  static ChongWu* Instance();
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate(float step) override;

  /// Takes the item of the pet slot (the character re-read its stats).
  void SetChongWu();
  /// Hatched or egg: the pick-up touch, the search area, the picture and the name.
  void GengXinZhuangTai();
  /// Shows the pet item's name in the current language.
  void SetLanguageTextName() override;
  /// Puts the pet at `position` (beside the character, after a map load).
  void ChuShiHuaZuoBiao(engine::Vec2 position);
  void XieZai();

  // ---- the search area ----
  void AddDiaoLuoWu(DiaoLuoItem* drop);
  void RemoveDiaoLuoWu(DiaoLuoItem* drop);
  /// Drops a target that has vanished.
  void JianCe();
  void ShiQuWuPin() {}

  // ---- path following (the pet's own: no death, no move flag) ----
  void InitAIXunLu();
  void AIXunLuStart(engine::Object* target);
  void AIXunLuOver();
  void UpdatePath();
  void OnPathComplete(const engine::PathResult& p);
  void UpdatePathMove(float step);
  void SetSpriteFangXiang(float x);

  /// The pet is hatched and may pick up.
  bool IsFuHua() const;
  /// The distance to the player character (0 without one).
  float JuLiPlayer() const;
  engine::Object* PlayerObject() const;

  bool DongHua() const { return isMoveFlag; }
  void SetDongHua(bool isMove) { isMoveFlag = isMove; }
  const ItemPtr& ChongWuItem() const { return chongWuItem; }
  DiaoLuoItem* ShiQuDuiXiang() const { return shiQuDuiXiang.Get(); }
  bool ReachedEndOfPath() const { return reachedEndOfPath; }
  engine::Vec2 ChuShiZuoBiao() const { return chuShiZuoBiao; }
  size_t ItemCount() const { return itemList.size(); }
  FSMManager& Fsm() { return fsmManager; }
  engine::Sprite* ChongWuSprite() const { return chongWuSprite.Get(); }
  engine::Label* NameText() const { return nameText.Get(); }
  engine::CircleCollider2D* JianCeCollider() const { return jianCe.Get(); }
  bool IsSearchAreaActive() const;

  float speed = 150.0f;
  float nextWaypontDistance = 3.0f;

 private:
  void BuildParts();

  FSMManager fsmManager;
  bool isMoveFlag = false;
  engine::Ref<engine::Sprite> chongWuSprite;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::CircleCollider2D> jianCe;
  ItemPtr chongWuItem;
  std::vector<engine::Ref<DiaoLuoItem>> itemList;
  engine::Ref<DiaoLuoItem> shiQuDuiXiang;
  engine::Ref<Trigger> jianCeFanWei;
  engine::Ref<engine::Rigidbody2D> rbody;
  float fuHuaTime = 0.0f;
  std::optional<std::vector<engine::Vec2>> path;
  int32_t currentWaypoint = 0;
  bool reachedEndOfPath = false;
  int pathRequest = 0;
  engine::Vec2 chuShiZuoBiao;
  engine::Ref<engine::Object> muBiaoTF;
  engine::Vec2 linShiZuoBiao;
  bool isFanHui = false;
};
