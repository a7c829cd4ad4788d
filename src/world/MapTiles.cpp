#include "world/MapTiles.h"

#include "engine/render/Camera2D.h"
#include "world/CameraFollw.h"
#include "world/MapFile.h"

namespace {

engine::Camera2D* MainCamera() {
  CameraFollw* follow = CameraFollw::Instance();
  return follow ? follow->MainCamera() : nullptr;
}

}  // namespace

void MapTiles::Start() {
  engine::Camera2D* camera = MainCamera();
  if (!camera) return;
  if (map && map->width > 0 && map->height > 0) {
    camera->SetBounds({0, 0}, map->Size());
  } else {
    camera->ClearBounds();
  }
}

void MapTiles::OnDestroy() {
  if (engine::Camera2D* camera = MainCamera()) camera->ClearBounds();
}
