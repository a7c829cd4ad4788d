#pragma once

#include "engine/Behaviour.h"
#include "player/PlayerViews.h"

/// The inventory panel. It registers itself as Instance when created and is open while its
/// object is shown. Its grid and views arrive with the panel; until then it counts redraws.
class BeiBaoUI : public engine::Behaviour, public IBeiBaoView {
 public:
  /// The registered instance, or nullptr when none exists.
  static BeiBaoUI* Instance();

  void Awake() override;
  void OnDestroy() override;

  bool IsOpen() const override { return GetObject().ActiveInHierarchy(); }
  /// Redraws the panel with the view it shows now.
  void ShuaXinJieMian() override;
  int RefreshCount() const { return refreshCount; }

 private:
  int refreshCount = 0;
};
