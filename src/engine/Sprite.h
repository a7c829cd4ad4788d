#pragma once

#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine {

/// A picture in the world, drawn by the render device at its object's position: a resource
/// path, a colour, a facing yaw (0 or 180 degrees about the vertical axis flips it) and the
/// parameters of its material ("_Color", "_BeAttack" for the tint shader). Headless runs keep
/// the values and draw nothing.
class Sprite : public Behaviour {
 public:
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  /// Yaw in degrees about the vertical axis (facing).
  float Yaw() const { return yaw_; }
  void SetYaw(float degrees) { yaw_ = degrees; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Material parameters: colours and numbers by name.
  void SetMaterialColor(const std::string& name, Color c) { colors_[name] = c; }
  Color GetMaterialColor(const std::string& name) const;
  void SetMaterialFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetMaterialFloat(const std::string& name) const;
  bool HasMaterialFloat(const std::string& name) const { return floats_.count(name) != 0; }

 private:
  std::string path_;
  Color color_ = Color::White();
  bool visible_ = true;
  float yaw_ = 0.0f;
  int sortingOrder_ = 0;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

/// A line of text in the world (name labels above creatures and drops).
class Label : public Behaviour {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }

 private:
  std::string text_;
  Color color_ = Color::White();
};

}  // namespace engine
