#pragma once

/// The HUD's equipment wear warning. Its images arrive with the HUD; until then it counts the
/// redraws it was asked for, which is what the durability rules promise to trigger.
class NaiJiuTiShi {
 public:
  /// Redraws the warning from the worn items' durability.
  void SetNaiJiuTiShi();
  int RefreshCount() const { return refreshCount; }

 private:
  int refreshCount = 0;
};
