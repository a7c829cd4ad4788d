#include "world/CameraFollw.h"

namespace {
CameraFollw* instance = nullptr;
}

CameraFollw* CameraFollw::Instance() {
  return instance;
}

void CameraFollw::Awake() {
  instance = this;
}

void CameraFollw::OnDestroy() {
  if (instance == this) instance = nullptr;
}
