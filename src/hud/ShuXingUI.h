#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class XueTiao;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// One line of the attribute sheet's list, a row of the pool "ShuXingTiao".
class ShuXingTiao : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "ShuXingTiao";
  engine::Ref<engine::ui::Text> NeiRongText;

  void Awake() override;
  void SetNeiRong(const std::string& text);
  /// Back to the pool, hidden.
  void YinCang();
};

/// The attribute sheet: name, level and experience, the four attributes with the points to
/// spend (pending until confirmed), and the derived values and magic properties. Pending
/// points live here only; they are not saved.
class ShuXingUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> ShuXingFuJi;  ///< the rows' parent
  std::vector<std::string> ShuXingStrList;
  engine::Ref<engine::ui::Text> NameText, LevelText, StrText, DexText, VitText, EneText,
      ShengYuText;
  engine::Ref<engine::ui::Button> Button_Str, Button_Dex, Button_Vit, Button_Ene;
  engine::Ref<engine::ui::Button> Button_QueRen, Button_ChongZhi, GuanBiButton, ChongZhiButton;
  engine::Ref<XueTiao> EXPTiao;

  /// Builds the sheet under its object (a panel, hidden by the shell until opened).
  void Awake() override;

  void SetUI();
  void SetShuXing();
  void AddStr();
  void AddDex();
  void AddVit();
  void AddEne();
  /// Cancels the pending points.
  void ChongZhi();
  /// Spends the pending points.
  void QueDing();
  /// Takes back every spent point.
  void ChongZhiDian();
  void CloseUI();

  int32_t ShengYuDian() const { return shengYuDian; }
  int32_t Pending(int i) const { return pending[i]; }

 private:
  void Build();
  void BuildShuXing(engine::Object& box);
  void BuildList(engine::Object& box);
  void TellCharacter();
  std::string AttributeText(int32_t value, int32_t extra) const;

  int32_t shengYuDian = 0;
  int32_t pending[4] = {0, 0, 0, 0};  // strength, dexterity, vitality, energy
};
