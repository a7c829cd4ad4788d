/*
 * Keeps the screen size and keep-on flag in one shared state behind the static accessors, and
 * checks web addresses by prefix.
 */
#include "engine/Platform.h"


namespace engine {
namespace {

struct PlatformState {
  bool screenKeptOn = false;
  Vec2 screenSize{1280.0f, 720.0f};
};

PlatformState& State() {
  // Built on the first call, so it is ready even during static initialisation.
  static PlatformState state;
  return state;
}

}  // namespace

void Platform::KeepScreenOn() {
  State().screenKeptOn = true;
}

bool Platform::IsScreenKeptOn() {
  return State().screenKeptOn;
}

Vec2 Platform::ScreenSize() {
  return State().screenSize;
}

void Platform::SetScreenSize(Vec2 size) {
  State().screenSize = size;
}

bool Platform::IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace engine
