#pragma once

#include "engine/Behaviour.h"

/// The camera controller of the start scene.
class CameraFollw : public engine::Behaviour {
 public:
  static CameraFollw* Instance();
  void Awake() override;
  void OnDestroy() override;

  /// Switches the darkness mask on or off.
  void OpenCloseZheZhao(bool b) { zheZhaoOpen = b; }
  bool IsZheZhaoOpen() const { return zheZhaoOpen; }

 private:
  bool zheZhaoOpen = false;
};
