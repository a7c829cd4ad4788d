#pragma once

#include <string>

#include "engine/Installed.h"

class ChuanSongDian;

/// The HUD's enter button for the teleport point the character stands on.
class IChuanSongHud : public engine::Installed<IChuanSongHud> {
 public:
  virtual ~IChuanSongHud() = default;
  /// With `b`, the character stands on `point`; without, it has left (point is nullptr).
  virtual void SetChuanSongMen(bool b, ChuanSongDian* point) = 0;
};

/// The map name the HUD shows over the minimap.
class IMapNameHud : public engine::Installed<IMapNameHud> {
 public:
  virtual ~IMapNameHud() = default;
  virtual void TongBuMiNiMap(const std::string& mapName) = 0;
};
