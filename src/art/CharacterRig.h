#pragma once

#include <array>
#include <string_view>

#include "engine/Vec2.h"

namespace art {

/// Where the layers of a standing character go so that the procedural body parts and
/// equipment pictures line up: local position of each layer object under the character's
/// look root (feet at the origin, y up) and its order in the sorting layer. The character
/// faces left at yaw 0, so the front hand is the left one on screen.
struct RigLayer {
  std::string_view name;  ///< layer object name, as the character's appearance calls it
  engine::Vec2 offset;
  int order;
};

inline constexpr std::array<RigLayer, 14> kCharacterRig{{
    {"ChiBang", {1.0f, 11.0f}, 0},
    {"ZuoQi", {0.0f, 2.0f}, 1},
    {"WuQi_R", {5.0f, 8.0f}, 2},
    {"Shou_R", {5.0f, 8.0f}, 3},
    {"Jiao_R", {2.5f, 1.5f}, 4},
    {"Jiao_L", {-2.5f, 1.5f}, 5},
    {"Shen", {0.0f, 7.5f}, 6},
    {"Tou", {0.0f, 16.5f}, 7},
    {"TouFa", {0.5f, 19.5f}, 8},
    {"YanJingWaiXiang", {-1.0f, 15.5f}, 9},
    {"TouKui", {0.5f, 19.0f}, 10},
    {"Shou_L", {-7.0f, 6.5f}, 11},
    {"WuQi_L", {-7.0f, 6.5f}, 12},
    {"YingZi", {0.0f, 0.0f}, -1},  // the soft shadow under the feet ("PlayerSprite/YingZi")
}};

/// The rig entry of a layer name, or nullptr.
constexpr const RigLayer* FindRigLayer(std::string_view name) {
  for (const RigLayer& l : kCharacterRig) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

}  // namespace art
