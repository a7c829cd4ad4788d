#pragma once

#include <cstdint>

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class XueTiao;

/// The life bar over a creature's head: the bar widget that follows the creature's life.
class TouDingXueTiao : public engine::Behaviour, public IXueTiao {
 public:
  engine::Ref<XueTiao> bar;

  void SetXieTiao(int64_t v, int64_t max) override;
};

/// Gives a creature's bar object its over-head bar, `width` units wide.
TouDingXueTiao& AddTouDingXueTiao(engine::Object& barObject, float width);
