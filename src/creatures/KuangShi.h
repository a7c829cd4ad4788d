#pragma once

#include "creatures/CaiJiWuClass.h"

/// A gatherable that stays where it is: gathering it does not move it away.
class KuangShi : public CaiJiWuClass {
 public:
  void YinCang() override;
};
