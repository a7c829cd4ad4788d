#pragma once

#include <cstdint>

#include "engine/Installed.h"

// What the character state tells the layers above it after a change. Each is installed by the
// object that implements it while that object exists (no map loaded, no HUD yet, a test
// without a scene: nothing is installed, and nothing needs redrawing).

/// The character in the world, which copies its numbers from the record.
class IPlayerAvatar : public engine::Installed<IPlayerAvatar> {
 public:
  virtual ~IPlayerAvatar() = default;
  /// Re-reads every number.
  virtual void GetPlayerDate() = 0;
  virtual void TongBuHP() = 0;
  virtual void TongBuMP() = 0;
  /// The HUD's experience bar follows the record's experience.
  virtual void TongBuEXP() = 0;
};

/// The HUD: the belt buttons and the wear warning, and the character's numbers as the
/// character in the world reports them.
class IPlayerHud : public engine::Installed<IPlayerHud> {
 public:
  virtual ~IPlayerHud() = default;
  virtual void TongBuYaoDai() = 0;
  virtual void SetNaiJiuTiShi() = 0;
  virtual void TongBuLevel(int32_t l) = 0;
  virtual void TongBuHP(int64_t hp, int64_t max) = 0;
  virtual void TongBuMP(int64_t mp, int64_t max) = 0;
  virtual void TongBuEXP(int64_t exp, int64_t max) = 0;
  /// Drinks the first belt potion with an effect of that kind (0 life, 1 mana).
  virtual void ZiDongHeYao(int32_t leiXing) = 0;
};

/// The inventory panel.
class IBeiBaoView : public engine::Installed<IBeiBaoView> {
 public:
  virtual ~IBeiBaoView() = default;
  virtual bool IsOpen() const = 0;
  virtual void ShuaXinJieMian() = 0;
};

/// The NPCs of the loaded map, whose quest markers follow the character's level and quests.
class INPCMarkers : public engine::Installed<INPCMarkers> {
 public:
  virtual ~INPCMarkers() = default;
  virtual void GengXinNPCZhuangTai() = 0;
};
