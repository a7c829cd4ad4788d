#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

/// One pooled text line of a quest list (the NPC panel, the quest tracker), and the base of
/// the panel's other rows. A row is taken from its pool, attached last under its list and
/// filled; YinCang hides it and gives it back to the pool it came from.
class RenWuText : public engine::Behaviour {
 public:
  static constexpr const char* kPool = "RenWuText";
  /// The text colour of a line (colour tags in the text override it).
  static constexpr engine::Color kColor{0.15f, 0.15f, 0.15f, 1.0f};
  /// A row's width when its list has not been laid out yet.
  static constexpr float kWidth = 820.0f;

  /// Registers the row templates of the quest lists that are not registered yet.
  static void RegisterTemplate();
  /// A row of `pool` (built from the template of the same name when the pool is empty),
  /// attached as the last child of `fuJi` at scale 1, as wide as the list, and shown.
  static engine::Object* Spawn(const char* pool, engine::Object& fuJi);
  /// Gives back every row under `fuJi`, of every kind.
  static void YinCangAll(engine::Object& fuJi);

  engine::Ref<engine::ui::Text> wenBenText;
  /// The colour SetNeiRong gives the text (light on the rows that are buttons).
  engine::Color wenBenColor = kColor;

  /// Sets the line's text, its font size (canvas units) and the line colour.
  void SetNeiRong(const std::string& text, int32_t size);
  /// Hides the row and gives it back to its pool.
  virtual void YinCang();
  virtual const char* PoolName() const { return kPool; }
  const std::string& NeiRong() const;
};
