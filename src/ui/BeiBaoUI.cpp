/*
 * Makes the inventory panel the installed IBeiBaoView from Awake to OnDestroy and counts the
 * redraws asked of it.
 */
#include "ui/BeiBaoUI.h"

#include "engine/Log.h"

namespace {
BeiBaoUI* instance = nullptr;
}

BeiBaoUI* BeiBaoUI::Instance() {
  return instance;
}

void BeiBaoUI::Awake() {
  instance = this;
  IBeiBaoView::Install(this);
}

void BeiBaoUI::OnDestroy() {
  // A newer instance keeps its registration when an older one goes.
  if (instance == this) instance = nullptr;
  IBeiBaoView::Uninstall(this);
}

void BeiBaoUI::ShuaXinJieMian() {
  ++refreshCount;
  engine::Log::Debug("inventory panel redrawn");
}
