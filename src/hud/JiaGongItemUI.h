#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace tables {
class JiaGongData;
}

/// One material of a recipe: its icon and the count needed.
class NeedCaiLiao : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Text> neiRongText;

  void SetIcon(int32_t id, int32_t s);
  void YinCang();
};

/// One recipe row of the crafting view: what it makes, what it takes, and the craft button.
class JiaGongItemUI : public engine::Behaviour {
 public:
  /// A row for recipe `jiaGongID` under `parent` (filled when it starts).
  static JiaGongItemUI& Make(engine::Object& parent, int32_t jiaGongID);

  int32_t jiaGongID = 0;
  engine::Ref<engine::Object> FuJi;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Button> JiaGongButton;
  const tables::JiaGongData* JiaoGongEData = nullptr;

  void Start() override { SetUI(); }
  void SetUI();
  /// Crafts when every material is there and the bag has room for the result.
  void JiaGong();
  const std::vector<engine::Ref<NeedCaiLiao>>& Needs() const { return needs; }

 private:
  std::vector<engine::Ref<NeedCaiLiao>> needs;
};
