#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

/// The scene manager of the map that is loaded now. Each map scene brings its own; it
/// registers itself as Instance when created, replacing the previous map's.
class ChangJingManager : public engine::Behaviour {
 public:
  static ChangJingManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  /// Populates the map and returns where the character enters it (spawn point `weiZhiID`).
  engine::Vec2 JinRuMap(int weiZhiID);
  /// Position of the character's spawn point `index`.
  engine::Vec2 GetPlayerV3(int index) const;

  /// Every NPC of the map recomputes its quest markers (after a level-up and quest changes).
  void GengXinNPCZhuangTai();

  int EnteredCount() const { return enteredCount; }
  int NPCRefreshCount() const { return npcRefreshCount; }

 private:
  int enteredCount = 0;
  int npcRefreshCount = 0;
};
