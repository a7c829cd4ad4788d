/*
 * Reads material parameters by name, answering white or zero for one that was never set.
 */
#include "engine/Sprite.h"

namespace engine {

Color Sprite::GetMaterialColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::White() : it->second;
}

float Sprite::GetMaterialFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
