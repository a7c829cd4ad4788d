#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/DamageClass.h"
#include "engine/Installed.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
}
class FeiXingWu;
class ItemClass;
class NPC;
class ShengWuClass;

/// What the creatures ask of the map they live on: its level, the drops, projectiles and
/// replacements it makes, and its markers. The map's scene manager installs itself.
class ICreatureMap : public engine::Installed<ICreatureMap> {
 public:
  virtual ~ICreatureMap() = default;

  virtual int32_t ChangJingLevel() const = 0;
  /// Whether `object` lives under this map (one loaded meanwhile keeps its own counts).
  virtual bool HoldsObject(engine::Object& object) const = 0;
  /// Registers an NPC once.
  virtual void AddNPC(NPC* npc) = 0;
  /// A random creature for automatic hunting; none with fewer than two.
  virtual ShengWuClass* GetRandomGuai() = 0;

  virtual void SuiJiShuaGuai() = 0;
  virtual void SuiJiShuaCao() = 0;
  virtual void SuiJiShuaKuang() = 0;
  virtual void SuiJiShuaYu() = 0;

  virtual void DiaoLuoWuPin(int32_t level, engine::Vec2 position) = 0;
  virtual void DiaoLuoCaiJiItem(int32_t leiXing, int32_t id, engine::Vec2 position) = 0;
  virtual FeiXingWu* SheJian(const ItemClass* weapon, ShengWuClass* shooter, float x, float y,
                             float z, const std::string& tag, int64_t damageMin, int64_t damageMax,
                             const std::vector<DamageClass>* yuanSuDamages) = 0;

  virtual void GengXinGuaiWuZhuangTai() = 0;
  virtual void GengXinCaijiWuZhuangTai() = 0;
};

/// Travel between maps; the game flow installs itself.
class IMapTravel : public engine::Installed<IMapTravel> {
 public:
  virtual ~IMapTravel() = default;
  /// Loads a map and puts the character at spawn point `weiZhiID`.
  virtual void LoadMap(const std::string& mapName, int weiZhiID) = 0;
};
