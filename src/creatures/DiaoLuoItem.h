#pragma once

#include "engine/Behaviour.h"
#include "items/ItemClass.h"

/// An item lying on the ground, placed by the scene manager. Its jump, look, expiry and
/// pick-up come with the living world; here it holds its item.
class DiaoLuoItem : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "DiaoLuoWu";

  /// isDiu: thrown away by the player (lands 30 units off), else loot (within 20).
  virtual void SetItem(ItemPtr item, bool isDiu);
  const ItemPtr& Item() const { return item; }
  bool IsDiu() const { return isDiu; }

 protected:
  ItemPtr item;
  bool isDiu = false;
};
