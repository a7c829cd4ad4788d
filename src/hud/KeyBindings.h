#pragma once

#include <SDL_scancode.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
class Prefs;
}  // namespace engine

/// The keyboard keys and pad buttons of the game's actions. Defaults are built in; what the
/// player rebinds is kept in the device preferences ("KeyBind_<action>", "PadBind_<action>")
/// and comes back on the next run. A key (or button) taken by another action moves: the two
/// swap, so no key ever does two things.
class KeyBindings {
 public:
  struct Action {
    std::string name;  ///< the engine's action name ("AutoFight", "MoveUp", ...)
    SDL_Scancode key;
    int button;  ///< SDL_CONTROLLER_BUTTON_*, or -1 for the movement (the stick moves)
  };
  static constexpr const char* kKeyPrefix = "KeyBind_";
  static constexpr const char* kPadPrefix = "PadBind_";

  /// The actions in the order the controls page lists them, with their default bindings.
  static const std::vector<Action>& Defaults();

  explicit KeyBindings(engine::Prefs& prefs);

  SDL_Scancode Key(std::string_view action) const;
  int Button(std::string_view action) const;
  /// Binds and stores at once. Unknown actions are ignored; the button of a movement action
  /// cannot be set.
  void SetKey(std::string_view action, SDL_Scancode key);
  void SetButton(std::string_view action, int button);
  /// Every action back to its default; the stored bindings are removed.
  void ResetAll();
  /// Hands the bindings to the input (Return always confirms as well).
  void Apply(engine::Input& input) const;

  /// "F", "Escape", "Up"... and "A", "B", "Start"... for the page.
  static std::string KeyName(SDL_Scancode key);
  static std::string ButtonName(int button);

 private:
  Action* Find(std::string_view action);
  const Action* Find(std::string_view action) const;
  void Store(const Action& a);

  engine::Prefs& prefs;
  std::vector<Action> actions;
};
