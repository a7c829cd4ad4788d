#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

/// A point light of the darkness mask: full light inside the inner radius, fading to none
/// at the outer radius (world units). While at least one light is on, everything the camera
/// sees outside the lights is darkened to the camera's ambient colour.
class Light2D : public Behaviour {
 public:
  float InnerRadius() const { return inner_; }
  float OuterRadius() const { return outer_; }
  void SetRadii(float inner, float outer) {
    outer_ = outer < 0 ? 0 : outer;
    inner_ = inner < 0 ? 0 : (inner > outer_ ? outer_ : inner);
  }
  void SetInnerRadius(float r) { SetRadii(r, outer_); }
  void SetOuterRadius(float r) { SetRadii(inner_, r); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  /// The light's own switch (the object's active flag also counts).
  bool On() const { return on_; }
  void SetOn(bool on) { on_ = on; }

 private:
  float inner_ = 0.0f;
  float outer_ = 50.0f;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
  bool on_ = true;
};

}  // namespace engine
