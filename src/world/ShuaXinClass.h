#pragma once

#include <cstdint>
#include <vector>

/// One entry of a spawn table: a monster or gatherable id, its weight, and the credit it has
/// gathered since it was last picked.
class ShuaXinClass {
 public:
  ShuaXinClass(int32_t id, int32_t quanZhong) : ID(id), QuanZhong(quanZhong) {}
  void AddQuanZhong() { DangQian += QuanZhong; }
  int32_t GetID() {
    DangQian = 0;
    return ID;
  }

  int32_t ID;
  int32_t QuanZhong;
  int32_t DangQian = 0;
};

/// The weighted rotation: every entry gains its weight, the table is ordered by credit with
/// the greatest first (ties keep their order: the design's exact swaps for two and three
/// entries, insertion for more), and the first is picked and its credit spent. Over many
/// picks each id comes up in proportion to its weight, spread evenly. Returns 0 for an empty
/// table.
int32_t PickWeighted(std::vector<ShuaXinClass>& table);
