#include "creatures/KuangShi.h"

void KuangShi::YinCang() {
  // The spot stays; its progress starts again, or a character standing on it would finish
  // it again on every step.
  t = 0.0f;
  SetJinDu(0.0f);
}
