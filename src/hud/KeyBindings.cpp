/*
 * Keeps one key and one pad button for each action, starting from a built-in table and overlaid
 * with what the preferences hold. SetKey and SetButton change one binding, swap with an action
 * that already holds it and save at once, while Apply hands the whole set to the input. The
 * setters do not call Apply themselves, so a rebinding reaches the input only with the next Apply.
 */
#include "hud/KeyBindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include "engine/prefs/Prefs.h"
#include "engine/input/Input.h"

const std::vector<KeyBindings::Action>& KeyBindings::Defaults() {
  static const std::vector<Action> defaults = {
      {"MoveUp", SDL_SCANCODE_W, -1},
      {"MoveDown", SDL_SCANCODE_S, -1},
      {"MoveLeft", SDL_SCANCODE_A, -1},
      {"MoveRight", SDL_SCANCODE_D, -1},
      {"AutoFight", SDL_SCANCODE_F, SDL_CONTROLLER_BUTTON_X},
      {"Enter", SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_A},
      {"Back", SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B},
      {"SheZhi", SDL_SCANCODE_O, SDL_CONTROLLER_BUTTON_START},
      {"BeiBao", SDL_SCANCODE_I, SDL_CONTROLLER_BUTTON_Y},
  };
  return defaults;
}

KeyBindings::KeyBindings(engine::Prefs& p) : prefs(p), actions(Defaults()) {
  for (Action& a : actions) {
    // The default is also the fallback, and a stored code outside SDL's range is ignored, so a
    // damaged preference leaves the default in place.
    const int key = prefs.GetInt(kKeyPrefix + a.name, a.key);
    if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES)
      a.key = static_cast<SDL_Scancode>(key);
    if (a.button < 0) continue;
    const int button = prefs.GetInt(kPadPrefix + a.name, a.button);
    if (button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX) a.button = button;
  }
}

KeyBindings::Action* KeyBindings::Find(std::string_view action) {
  for (Action& a : actions) {
    if (a.name == action) return &a;
  }
  return nullptr;
}

const KeyBindings::Action* KeyBindings::Find(std::string_view action) const {
  // The non-const Find only searches, so both overloads can share its loop; the result is const
  // again on return.
  return const_cast<KeyBindings*>(this)->Find(action);
}

SDL_Scancode KeyBindings::Key(std::string_view action) const {
  const Action* a = Find(action);
  return a ? a->key : SDL_SCANCODE_UNKNOWN;
}

int KeyBindings::Button(std::string_view action) const {
  const Action* a = Find(action);
  return a ? a->button : -1;
}

void KeyBindings::Store(const Action& a) {
  prefs.SetInt(kKeyPrefix + a.name, a.key);
  if (a.button >= 0) prefs.SetInt(kPadPrefix + a.name, a.button);
}

void KeyBindings::SetKey(std::string_view action, SDL_Scancode key) {
  Action* a = Find(action);
  if (!a || key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return;
  // The action still holds its old key during the loop: with AutoFight on F and Enter on E,
  // setting AutoFight to E first gives Enter F, and only then does AutoFight take E.
  for (Action& other : actions) {
    if (&other != a && other.key == key) {
      other.key = a->key;
      Store(other);
    }
  }
  a->key = key;
  Store(*a);
  prefs.Save();
}

void KeyBindings::SetButton(std::string_view action, int button) {
  Action* a = Find(action);
  // Movement actions hold -1 and are refused here, before a swap could pass that -1 on to another
  // action.
  if (!a || a->button < 0 || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
  for (Action& other : actions) {
    if (&other != a && other.button == button) {
      other.button = a->button;
      Store(other);
    }
  }
  a->button = button;
  Store(*a);
  prefs.Save();
}

void KeyBindings::ResetAll() {
  actions = Defaults();
  for (const Action& a : actions) {
    prefs.DeleteKey(kKeyPrefix + a.name);
    prefs.DeleteKey(kPadPrefix + a.name);
  }
  prefs.Save();
}

void KeyBindings::Apply(engine::Input& input) const {
  input.SetMoveKeys(Key("MoveUp"), Key("MoveDown"), Key("MoveLeft"), Key("MoveRight"));
  for (const Action& a : actions) {
    if (a.button < 0) continue;
    input.UnbindAction(a.name);
    input.BindAction(a.name, a.key, a.button);
  }
  // This follows the loop because the loop unbinds "Enter" before binding it anew.
  input.BindAction("Enter", SDL_SCANCODE_RETURN);
}

std::string KeyBindings::KeyName(SDL_Scancode key) {
  const char* name = SDL_GetScancodeName(key);
  return name && *name ? name : "?";
}

std::string KeyBindings::ButtonName(int button) {
  const char* names[] = {"A",  "B",  "X",  "Y",  "Back", "Guide", "Start", "L3",
                         "R3", "LB", "RB", "Up", "Down", "Left",  "Right"};
  // The names follow SDL's button order. A button past the table, such as 15, reads "#15", and a
  // negative one gives empty text.
  if (button >= 0 && button < static_cast<int>(std::size(names))) return names[button];
  return button < 0 ? "" : "#" + std::to_string(button);
}
