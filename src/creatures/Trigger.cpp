/*
 * Sorts the colliders that enter or leave a trigger area and hands the matching component to the
 * owner's callbacks. Both physics events run through Report, where the enter flag only picks the
 * add or the remove callback. An unset callback drops its event.
 */
#include "creatures/Trigger.h"

#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/ShengWuClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"

void Trigger::SetJianCeLeiXing(std::string tag, TriggerCallBack add, TriggerCallBack remove) {
  JianCeLeiXingStr = std::move(tag);
  TriggerCallBack_ADD = std::move(add);
  TriggerCallBack_Remove = std::move(remove);
}

// Replaces the creature callbacks too; the three-argument form leaves the gathering callbacks as
// they were.
void Trigger::SetJianCeLeiXing(std::string tag, TriggerCallBack add, TriggerCallBack remove,
                               CaiJiCallBack caiJiAdd, CaiJiCallBack caiJiRemove) {
  SetJianCeLeiXing(std::move(tag), std::move(add), std::move(remove));
  CaiJiCallBack_ADD = std::move(caiJiAdd);
  CaiJiCallBack_Remove = std::move(caiJiRemove);
}

void Trigger::SetJianCeLeiXiang(DiaoLuoCallBack add, DiaoLuoCallBack remove) {
  DiaoLuoCallBack_Add = std::move(add);
  DiaoLuoCallBack_Remove = std::move(remove);
}

void Trigger::OnTriggerEnter2D(engine::Collider2D& other) {
  Report(other, true);
}

void Trigger::OnTriggerExit2D(engine::Collider2D& other) {
  Report(other, false);
}

void Trigger::Report(engine::Collider2D& other, bool enter) {
  engine::Object& o = other.GetObject();
  // Creatures must be solid and the two kinds below must be triggers, so one collider is never
  // reported as both. The tag is read from the collider's own object, the component through its
  // parents.
  if (!other.IsTrigger() && o.CompareTag(JianCeLeiXingStr)) {
    const TriggerCallBack& cb = enter ? TriggerCallBack_ADD : TriggerCallBack_Remove;
    if (cb) cb(o.GetComponentInParent<ShengWuClass>());
  }
  if (other.IsTrigger() && o.CompareTag("CaiJiWu")) {
    const CaiJiCallBack& cb = enter ? CaiJiCallBack_ADD : CaiJiCallBack_Remove;
    if (cb) cb(o.GetComponentInParent<CaiJiWuClass>());
  }
  if (other.IsTrigger() && o.CompareTag("Item")) {
    const DiaoLuoCallBack& cb = enter ? DiaoLuoCallBack_Add : DiaoLuoCallBack_Remove;
    if (cb) cb(o.GetComponentInParent<DiaoLuoItem>());
  }
}
