#pragma once

#include <map>
#include <string>

#include "creatures/DamageClass.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class BuffIcon;
class ShengWuClass;

/// A creature's row of status icons: at most one running icon per kind; a second buff of a
/// kind stacks into it.
class BuffController : public engine::Behaviour {
 public:
  std::string BuffIconGO = BuffIcon_Template;  ///< the icon template
  static constexpr const char* BuffIcon_Template = "BuffIcon";
  /// An icon's size in the world and the distance between two icons of the row.
  static constexpr float kIconSize = 10.0f;
  static constexpr float kIconSpacing = 11.0f;

  void Awake() override;
  void AddBuffIcon(ShengWuClass* creature, const BuffClass& buff);
  BuffIcon* GetBuff(BuffEnum kind) const;
  void RemoveBuff(BuffEnum kind);
  void RemoveAllBuff();
  size_t Count() const { return buffIconDic.size(); }

 private:
  /// Centres the running icons side by side, in the order of their kinds.
  void PaiLie();

  engine::Object* FuJi = nullptr;
  std::map<BuffEnum, engine::Ref<BuffIcon>> buffIconDic;
};
