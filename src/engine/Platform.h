#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

/// What the game asks of the device: the screen, its sleep setting, the browser. Links and
/// locales differ between the desktop (PlatformDesktop.cpp) and the web page (PlatformWeb.cpp).
class Platform {
 public:
  /// Keeps the display on while the game runs.
  static void KeepScreenOn();
  static bool IsScreenKeptOn();

  /// The screen (window) size in pixels; the renderer reports changes.
  static Vec2 ScreenSize();
  static void SetScreenSize(Vec2 size);

  /// Opens a web address in the system's browser. Only http and https addresses are opened,
  /// and the address is handed over as one argument, never through a shell. Returns false
  /// when the address was refused or the browser could not be started.
  static bool OpenUrl(const std::string& url);

  /// The user's preferred locales, most preferred first, as the environment gives them
  /// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): "en_GB", "zh_TW", "ja"... "C" and "POSIX"
  /// are left out.
  static std::vector<std::string> PreferredLocales();

  /// Whether `url` is an http or https address (the only ones opened or fetched).
  static bool IsWebAddress(const std::string& url);
};

}  // namespace engine
