/*
 * Gives the loaded map's size to the main camera controller as its bounds, and clears them for a
 * missing or empty map.
 */
#include "world/MapTiles.h"

#include "world/CameraFollw.h"
#include "world/MapFile.h"

void MapTiles::Start() {
  CameraFollw* follow = CameraFollw::Instance();
  if (!follow) return;
  if (map && map->width > 0 && map->height > 0) {
    follow->SetMapBounds(map->Size());
  } else {
    follow->ClearMapBounds();
  }
}

void MapTiles::OnDestroy() {
  if (CameraFollw* follow = CameraFollw::Instance()) follow->ClearMapBounds();
}
