/*
 * Runs one status from start to end on a pooled icon. SetBuff takes the record, draws the picture
 * and starts the ticking; Update then counts down, shrinks the ring and deals damage. Stacking
 * joins the same path at BuffStart. Each ending goes through BuffOver, which undoes the creature's
 * state and hands the icon back to the pool.
 */
#include "creatures/BuffIcon.h"

#include <algorithm>
#include <string>

#include "creatures/ShengWuClass.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "pool/PoolManager.h"

void BuffIcon::SetBuff(ShengWuClass* creature, const BuffClass& buff, bool hidden) {
  duiXiang = engine::Ref<ShengWuClass>(creature);
  buffClass = buff;
  isYinCang = hidden;
  // The ring is measured against this first duration; stacking does not change it.
  timeMax = buffClass.ChiXuTimeMax;
  SetIcon();
  BuffStart();
}

void BuffIcon::SetIcon() {
  const std::string path =
      "BuffIcons/Icon_Buff_" + std::to_string(static_cast<int32_t>(buffClass.LeiXing));
  for (engine::Sprite* image : {IconImage.Get(), static_cast<engine::Sprite*>(GuangImage.Get())}) {
    if (!image) continue;
    image->SetVisible(!isYinCang);
    if (!isYinCang) image->SetPath(path);
  }
  guangFill = 1.0f;
  if (engine::SpriteRenderer* guang = GuangImage.Get()) guang->SetRadialFill(guangFill);
}

void BuffIcon::DieJiaBuff(const BuffClass& buff) {
  buffClass.AddBuff(buff);
  BuffStart();
}

void BuffIcon::BuffStart() {
  isStart = true;
  SetZhuangTai(true);
  if (buffClass.Damage > 0) {
    time = 0.0f;
    // Spreads the points evenly over the time: 10 s with 5 damage gives one point every 2 s.
    // Stacking works the interval out again from the merged record.
    jianGeTime = buffClass.ChiXuTimeMax / static_cast<float>(buffClass.Damage);
  }
}

void BuffIcon::SetZhuangTai(bool on) {
  ShengWuClass* creature = duiXiang.Get();
  if (!creature) return;
  switch (buffClass.LeiXing) {
    case BuffEnum::ZhongDu:
      creature->SetZhongDu(on);
      break;
    case BuffEnum::BingDong:
      creature->SetBingDong(on);
      break;
    default:
      break;
  }
}

void BuffIcon::Update(float dt) {
  if (!isStart) return;
  // The game's scaled time of this frame, so a buff lasts as long at 30, 60 or 144 frames a
  // second, and stands still while the game is paused.
  buffClass.RemoveTime(dt);
  // A hidden icon skips only the drawing; its time and damage run on. With 4 s left of 10 the ring
  // stands at 0.4.
  if (!isYinCang) {
    guangFill = timeMax > 0.0f ? std::min(buffClass.ChiXuTimeMax / timeMax, 1.0f) : 0.0f;
    if (engine::SpriteRenderer* guang = GuangImage.Get()) guang->SetRadialFill(guangFill);
  }
  ShengWuClass* creature = duiXiang.Get();
  if (buffClass.Damage > 0 && creature) {
    time += dt;
    if (time >= jianGeTime) {
      time = 0.0f;
      creature->RemoveHP(creature, buffClass.DamageLeiXing, 1);
      buffClass.Damage -= 1;
    }
  }
  if (buffClass.ChiXuTimeMax <= 0.0f || !creature || creature->IsDead()) BuffOver();
}

void BuffIcon::BuffOver() {
  if (!isStart) return;
  // Cleared before the calls below, so a nested or repeated call returns at once and the icon
  // enters the pool only once.
  isStart = false;
  // Needs both the creature and the kind, so it has to run before the reference and the record are
  // reset.
  SetZhuangTai(false);
  if (ShengWuClass* creature = duiXiang.Get()) creature->RemoveBuff(buffClass);
  duiXiang.Reset();
  buffClass = {};
  PoolManager::Instance().AddPool(kPool, GetObject());
  GetObject().SetActive(false);
}
