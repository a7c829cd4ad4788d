#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"

namespace engine {
class Sprite;
}

/// One socket of an item's socket row: the picture of what is set in it, or empty.
class AoCaoUI : public engine::Behaviour {
 public:
  void SetAoCao(const ItemPtr& item);
  engine::Ref<engine::Sprite> IconImage;
};

/// The socket row shown by the inventory cell and the item page: as many slots as the item
/// has sockets, each with the item set in it.
class AoCaos : public engine::Behaviour {
 public:
  /// An item without sockets leaves the row as it was.
  void SetAoCao(const ItemPtr& item);
  std::vector<engine::Ref<AoCaoUI>> AllAoCao;
};
