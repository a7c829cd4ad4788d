#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "quests/QuestClass.h"
#include "quests/RenWuText.h"

/// The rewards row of a quest page: one JiangLiIcon per reward, side by side.
class RenWuJiangLi : public RenWuText {
 public:
  static constexpr const char* kPool = "RenWuJiangLi";

  /// The icon template (and its pool's name).
  std::string JiangLiItemGO = "JiangLiIcon";
  /// Where the icons go.
  engine::Ref<engine::Object> FuJi;

  /// Gives back the icons it shows, then shows one per reward in order.
  void SetJiangLi(const std::vector<QuestJiangLi>& jiangLi);
  const char* PoolName() const override { return kPool; }
  /// The icons shown.
  int IconCount() const;
};
