#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"

class CaiJiWuClass;
class DiaoLuoItem;
class ShengWuClass;

/// The filter on a creature's trigger area: reports solid bodies of one tag as creatures,
/// and trigger areas of gatherables ("CaiJiWu") and drops ("Item"), to the owner's callbacks.
class Trigger : public engine::Behaviour {
 public:
  using TriggerCallBack = std::function<void(ShengWuClass*)>;
  using CaiJiCallBack = std::function<void(CaiJiWuClass*)>;
  using DiaoLuoCallBack = std::function<void(DiaoLuoItem*)>;

  TriggerCallBack TriggerCallBack_ADD;
  TriggerCallBack TriggerCallBack_Remove;
  CaiJiCallBack CaiJiCallBack_ADD;
  CaiJiCallBack CaiJiCallBack_Remove;
  DiaoLuoCallBack DiaoLuoCallBack_Add;
  DiaoLuoCallBack DiaoLuoCallBack_Remove;
  std::string JianCeLeiXingStr = "GuaiWu";

  void SetJianCeLeiXing(std::string tag, TriggerCallBack add, TriggerCallBack remove);
  void SetJianCeLeiXing(std::string tag, TriggerCallBack add, TriggerCallBack remove,
                        CaiJiCallBack caiJiAdd, CaiJiCallBack caiJiRemove);
  void SetJianCeLeiXiang(DiaoLuoCallBack add, DiaoLuoCallBack remove);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Report(engine::Collider2D& other, bool enter);
};
