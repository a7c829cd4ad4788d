/*
 * Plays a pooled effect and returns it after ChiXuTime seconds; SetTX cancels any pending return
 * first, so a replay gets its full time.
 */
#include "creatures/TeXiao.h"

#include "engine/Object.h"
#include "engine/render/Animator.h"
#include "pool/PoolManager.h"

void TeXiao::SetTX() {
  ++playCount;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Play");
  CancelInvoke("YinCang");
  Invoke(
      "YinCang", [this] { YinCang(); }, ChiXuTime);
}

void TeXiao::YinCang() {
  CancelInvoke("YinCang");
  PoolManager::Instance().AddPool(PoolID, GetObject());
  GetObject().SetActive(false);
}
