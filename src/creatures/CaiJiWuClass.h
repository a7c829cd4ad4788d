#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/CreatureEnums.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class MagicClass;
class ShengWuClass;

/// A gatherable (ore, herb, fishing spot) placed by the scene manager on a spawn point. The
/// character standing at it gathers for 5 s (less with the gathering-speed property of its
/// kind); when done, the loot drops, the quests count it and the spot makes room for a new
/// one of the same kind elsewhere. Its name follows the language setting.
class CaiJiWuClass : public engine::Behaviour, public ILanguageLabel {
 public:
  static constexpr const char* kPool = "CaiJiWuPin";

  virtual void SetCaiJi(CaiJiLeiXing kind, int32_t id);
  /// Chooses the minimap marker from the quest state.
  virtual void GengXinZhuangTai();
  /// Shows the kind's name in the current language.
  void SetLanguageTextName() override;
  /// One physics step of gathering (the character's caiJi state calls it).
  virtual void CaiJi(float step = engine::Runtime::kFixedStep);
  virtual void CaiJiWanCheng();
  virtual void YinCang();

  /// The character arrives: progress from 0 at the speed its property `speedMagic` gives.
  void KaoJin(ShengWuClass* who, const MagicClass* speedMagic);
  void LiKai();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  CaiJiLeiXing CaiJiLei() const { return caiJiLei; }
  int32_t CaiJiID() const { return caiJiID; }
  int RefreshCount() const { return refreshCount; }
  bool IsStart() const { return isStart; }
  float T() const { return t; }
  float TimeMax() const { return timeMax; }
  float Speed() const { return speed; }
  ShengWuClass* Player() const { return player.Get(); }
  const std::string& MiNiMapPath() const { return miNiMapPath; }

  // ---- set on the template ----
  engine::Ref<engine::Label> NameText;
  engine::Ref<engine::Sprite> kuangShiSR;
  engine::Ref<engine::Sprite> MiNiMapIconSR;
  /// Index CaiJiLei for an ordinary spot, the last entry for one a gathering quest asks for.
  std::vector<std::string> MiNiMapSprites{"MiniMap/CaiJi_0", "MiniMap/CaiJi_1", "MiniMap/CaiJi_2",
                                          "MiniMap/CaiJi_RenWu"};
  /// The progress fill: its x scale goes from 0 to 1.
  engine::Ref<engine::Object> JinDuImage;
  engine::Ref<engine::Object> XuanZeGO;
  engine::Ref<engine::Object> XinXiGO;

 protected:
  void SetJinDu(float fill);

  CaiJiLeiXing caiJiLei = CaiJiLeiXing::KuangShi;
  int32_t caiJiID = 0;
  float speed = 1.0f;
  bool isStart = false;
  float t = 0.0f;
  float timeMax = 5.0f;
  engine::Ref<ShengWuClass> player;
  int refreshCount = 0;
  std::string miNiMapPath;
};
