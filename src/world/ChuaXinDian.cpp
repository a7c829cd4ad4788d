/*
 * Registers each marker's position with the current scene manager by kind, and runs timed spawners
 * that copy a template to their own place. A marker looks the manager up once, in Start, so the
 * manager must have woken by then.
 */
#include "world/ChuaXinDian.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "world/ChangJingManager.h"

void ChuaXinDian::Start() {
  ChangJingManager* map = ChangJingManager::Instance();
  if (!map) {
    engine::Log::Warning("spawn marker without a scene manager");
    return;
  }
  const engine::Vec2 p = GetObject().Position();
  switch (leiXing) {
    case ShuaXinDianLeiXing::GuaiWu:
      map->AddGuaiWuTF(p);
      break;
    case ShuaXinDianLeiXing::Boss:
      map->AddBossTF(p);
      break;
    case ShuaXinDianLeiXing::Player:
      map->AddPlayerTF(ID, p);
      break;
    case ShuaXinDianLeiXing::KuangShi:
      map->AddKuangShiTF(p);
      break;
    case ShuaXinDianLeiXing::CaoYao:
      map->AddCaoYaoTF(p);
      break;
    case ShuaXinDianLeiXing::DiaoYu:
      map->AddDiaoYuTF(p);
      break;
  }
}

void Spawn::Update(float dt) {
  if (!CanSpawn) return;
  // Time counts only while CanSpawn is set; after a stop the remaining wait resumes.
  timer -= dt;
  if (timer > 0.0f) return;
  engine::Object& self = GetObject();
  if (engine::Object* o =
          engine::Templates::Instance().Instantiate(SpawnObjectPre, self.GetScene())) {
    o->SetPosition(self.Position());
    o->SetRotation(0.0f);
  }
  // Drawn even when no copy was made, so a failed spawn also waits before the next try.
  timer = engine::Random::Shared().Range(MinCD, MaxCD);
}
