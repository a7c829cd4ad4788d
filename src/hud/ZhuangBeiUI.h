#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class BeiBaoGe;
class BeiBaoUI;
namespace engine {
class Object;
}

/// The equipment view of the inventory: the twelve slots, the belt's cells (as many as the
/// worn belt has) and the pet's food cell (while a pet is worn).
class ZhuangBeiUI : public engine::Behaviour {
 public:
  static constexpr int kYaoDaiCells = 6;

  /// Builds the view under `parent`.
  static ZhuangBeiUI& Make(engine::Object& parent, BeiBaoUI& bag);

  engine::Ref<BeiBaoUI> beiBaoUI;
  engine::Ref<BeiBaoGe> ZhuShou, FuShou, Tou, YiFu, ShouTao, XieZi, YaoDai, ShiPin, JieZhi_01,
      JieZhi_02, ChongWu, ZuoQi;
  std::vector<engine::Ref<BeiBaoGe>> YaoDaiItems;
  engine::Ref<BeiBaoGe> ShiDaiItem;

  void SetZhuangBei();
};
