/*
 * Maps an item quality number to a fixed RGBA colour with components from 0 to 1.
 */
#include "items/GetColor.h"

#include "items/ItemEnums.h"

engine::Color GetColor::GetItemQuaColor(int32_t quality) {
  switch (static_cast<ItemQuality>(quality)) {
    case ItemQuality::Kong:
      return {0.5f, 0.5f, 0.5f, 1.0f};
    case ItemQuality::Magic:
      return {0.4f, 0.5f, 1.0f, 1.0f};
    case ItemQuality::Rare:
      return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    case ItemQuality::Crafted:
      return {1.0f, 0.6f, 0.0f, 1.0f};
    case ItemQuality::Sets:
      return {0.0f, 1.0f, 0.0f, 1.0f};
    case ItemQuality::Unique:
      return {0.7f, 0.65f, 0.4f, 1.0f};
    // Catches the remaining qualities and numbers outside the enumeration, so an unexpected value
    // still gets a visible colour.
    default:
      return engine::Color::White();
  }
}
