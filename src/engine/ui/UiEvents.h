#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Vec2.h"

namespace engine::ui {

/// A list of handlers a widget calls (a click, a value change).
template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  void AddListener(Handler h) { handlers_.push_back(std::move(h)); }
  void RemoveAllListeners() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  void Invoke(Args... args) const {
    // A handler may add handlers or destroy the widget: call a copy.
    const std::vector<Handler> copy = handlers_;
    for (const Handler& h : copy) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

/// Focus movement by keys, d-pad or stick.
enum class MoveDir { Left, Right, Up, Down };

/// A pointer as widgets see it: its id (0 mouse, fingers from 1) and where it is (window
/// pixels, y up), where it went down, and whether it has dragged past the click slop.
struct PointerData {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  bool dragging = false;
};

}  // namespace engine::ui
