#include "creatures/GuaiWu.h"

void GuaiWu::SetGuaiWu(int32_t id, int32_t) {
  guaiWuID = id;
  Init();
  GengXinMiNiMapIcon();
}
