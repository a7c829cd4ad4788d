#include "creatures/TeXiao.h"

#include "engine/Object.h"
#include "world/PoolManager.h"

void TeXiao::SetTX() {
  // The "Play" clip belongs to the renderer's animator; the effect only counts its plays.
  ++playCount;
  CancelInvoke("YinCang");
  Invoke(
      "YinCang", [this] { YinCang(); }, ChiXuTime);
}

void TeXiao::YinCang() {
  CancelInvoke("YinCang");
  PoolManager::Instance().AddPool(PoolID, GetObject());
  GetObject().SetActive(false);
}
