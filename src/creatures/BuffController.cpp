/*
 * Keeps a pooled icon for each status kind under the creature and lays the row out again when a
 * kind joins or leaves. A kind that is already running is stacked into its icon and the row stays
 * as it is. The map is both the lookup by kind and the order of the row.
 */
#include "creatures/BuffController.h"

#include <vector>

#include "creatures/BuffIcon.h"
#include "engine/Object.h"
#include "pool/PoolManager.h"

void BuffController::Awake() {
  FuJi = &GetObject();
}

void BuffController::AddBuffIcon(ShengWuClass* creature, const BuffClass& buff) {
  if (BuffIcon* icon = GetBuff(buff.LeiXing)) {
    icon->DieJiaBuff(buff);
    return;
  }
  engine::Object* o = PoolManager::Instance().Spawn(BuffIcon::kPool, BuffIconGO, *FuJi);
  if (!o) return;
  BuffIcon* icon = o->GetComponent<BuffIcon>();
  if (!icon) return;
  o->SetParent(FuJi);
  o->SetLocalScale({1, 1});
  buffIconDic[buff.LeiXing] = engine::Ref<BuffIcon>(icon);
  icon->SetBuff(creature, buff, false);
  o->SetActive(true);
  PaiLie();
}

void BuffController::PaiLie() {
  const float n = static_cast<float>(buffIconDic.size());
  float i = 0.0f;
  // Positions are centred on zero: two icons sit at -5.5 and 5.5, three at -11, 0 and 11. An entry
  // whose icon is gone still takes up its place.
  for (auto& [kind, ref] : buffIconDic) {
    if (BuffIcon* icon = ref.Get()) {
      icon->GetObject().SetLocalPosition({(i - (n - 1.0f) * 0.5f) * kIconSpacing, 0.0f});
    }
    i += 1.0f;
  }
}

BuffIcon* BuffController::GetBuff(BuffEnum kind) const {
  auto it = buffIconDic.find(kind);
  return it == buffIconDic.end() ? nullptr : it->second.Get();
}

void BuffController::RemoveBuff(BuffEnum kind) {
  buffIconDic.erase(kind);
  PaiLie();
}

void BuffController::RemoveAllBuff() {
  // Each ending removes its own entry: collect first.
  std::vector<BuffIcon*> icons;
  for (auto& [kind, ref] : buffIconDic) {
    if (BuffIcon* icon = ref.Get()) icons.push_back(icon);
  }
  for (BuffIcon* icon : icons) icon->BuffOver();
  buffIconDic.clear();
}
