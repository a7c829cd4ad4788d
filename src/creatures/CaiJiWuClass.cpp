#include "creatures/CaiJiWuClass.h"

void CaiJiWuClass::SetCaiJi(CaiJiLeiXing kind, int32_t id) {
  caiJiID = id;
  caiJiLei = kind;
  GengXinZhuangTai();
}
