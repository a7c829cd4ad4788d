#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine::ui {
class Image;
}

/// The loading panel: a full-screen veil with a bar that shows how far a map has loaded.
class LoadingUI : public engine::Behaviour {
 public:
  /// The bar (a filled picture).
  engine::Ref<engine::ui::Image> LoadingTiao;

  /// Builds the veil and the bar under its object.
  void Awake() override;
  /// Sets the bar's fill (0 to 1).
  void SetLoadingTiao(float l);
  float Fill() const { return fill; }

 private:
  float fill = 0.0f;
};
