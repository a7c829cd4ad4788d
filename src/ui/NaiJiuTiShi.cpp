#include "ui/NaiJiuTiShi.h"

#include "engine/Log.h"

void NaiJiuTiShi::SetNaiJiuTiShi() {
  ++refreshCount;
  engine::Log::Debug("wear warning redrawn");
}
