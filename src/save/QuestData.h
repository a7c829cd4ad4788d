#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Progress of one current quest. The quest object and the character record share it.
struct QuestData {
  int32_t ID = 0;              ///< quest row key
  std::vector<int32_t> JinDu;  ///< one count per objective, in the quest's objective order

  bool operator==(const QuestData&) const = default;
};

using QuestDataPtr = std::shared_ptr<QuestData>;
