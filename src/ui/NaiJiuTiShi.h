#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"

class ItemClass;
namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

/// What the wear warning watches: the worn items of its seven slots (empty = nothing worn).
struct NaiJiuSlots {
  std::shared_ptr<ItemClass> tou, shen, yaoDai, shouTao, xieZi, zuoShou, youShou;
};

/// The equipment wear warning: a small figure of the worn slots, each tinted by its item's
/// durability (0 red, 1 yellow, more white), shown while at least one is nearly broken. The
/// right hand shows the shield picture for a shield and the weapon picture otherwise.
class NaiJiuTiShi {
 public:
  static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  /// JianDunSprites: element 0 the shield picture, element 1 the weapon picture.
  static constexpr std::array<const char*, 2> JianDunSprites{"UI/NaiJiu_Dun", "UI/NaiJiu_WuQi"};

  enum Slot { Tou, Shen, YaoDai, ShouTao, XieZi, ZuoShou, YouShou, kSlotCount };

  /// The pictures of the seven slots (for the art export).
  static std::vector<std::string> Pictures();

  /// Makes the warning group (FuJi) and its seven images under `parent`.
  void Build(engine::Object& parent);
  /// Redraws the warning from the worn items' durability.
  void SetNaiJiuTiShi(const NaiJiuSlots& worn);

  bool IsShown() const;
  engine::ui::Image* Image(Slot s) const { return images[s].Get(); }
  int RefreshCount() const { return refreshCount; }

 private:
  engine::Ref<engine::Object> FuJi;
  std::array<engine::Ref<engine::ui::Image>, kSlotCount> images;
  int refreshCount = 0;
};
