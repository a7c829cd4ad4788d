#include "world/ShuaXinClass.h"

#include <cstddef>
#include <utility>

int32_t PickWeighted(std::vector<ShuaXinClass>& t) {
  if (t.empty()) return 0;
  for (ShuaXinClass& e : t) e.AddQuanZhong();
  // A later entry moves forward only past a strictly smaller credit, so ties stay put.
  auto swapIfLater = [&](std::size_t a, std::size_t b) {
    if (t[b].DangQian > t[a].DangQian) std::swap(t[a], t[b]);
  };
  if (t.size() == 2) {
    swapIfLater(0, 1);
  } else if (t.size() == 3) {
    swapIfLater(0, 1);
    swapIfLater(0, 2);
    swapIfLater(1, 2);
  } else {
    for (std::size_t i = 1; i < t.size(); ++i) {
      ShuaXinClass moving = t[i];
      std::size_t j = i;
      while (j > 0 && t[j - 1].DangQian < moving.DangQian) {
        t[j] = t[j - 1];
        --j;
      }
      t[j] = moving;
    }
  }
  return t.front().GetID();
}
