/*
 * Swaps the row's pooled icons for a new set, one per reward that can be spawned.
 */
#include "dialogue/RenWuJiangLi.h"

#include "engine/Object.h"
#include "dialogue/JiangLiIcon.h"
#include "pool/PoolManager.h"

void RenWuJiangLi::SetJiangLi(const std::vector<QuestJiangLi>& jiangLi) {
  engine::Object* fuJi = FuJi.Get();
  if (!fuJi) return;
  // Collected first, because giving an icon back may change the child list being walked.
  std::vector<JiangLiIcon*> shown;
  for (engine::Object* child : fuJi->Children()) {
    if (auto* icon = child->GetComponent<JiangLiIcon>(); icon && child->ActiveSelf()) shown.push_back(icon);
  }
  for (JiangLiIcon* icon : shown) icon->YinCang();
  for (const QuestJiangLi& jl : jiangLi) {
    engine::Object* o = PoolManager::Instance().Spawn(JiangLiIcon::kPool, JiangLiItemGO, *fuJi);
    if (!o) continue;
    o->SetParent(fuJi);
    o->SetLocalScale({1, 1});
    // A reused icon may still hold an earlier place among the children; moving it last keeps the
    // rewards in order.
    o->SetAsLastSibling();
    o->SetActive(true);
    if (auto* icon = o->GetComponent<JiangLiIcon>()) icon->SetIcon(jl);
  }
}

int RenWuJiangLi::IconCount() const {
  int n = 0;
  if (const engine::Object* fuJi = FuJi.Get()) {
    for (const engine::Object* child : fuJi->Children()) n += child->ActiveSelf() ? 1 : 0;
  }
  return n;
}
