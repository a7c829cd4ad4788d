#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Log.h"

/// The on-screen error console: every error line of the log opens it and is listed in red
/// ("Console" window with "Clear" and "Close"). Warnings and plain lines are ignored.
class ErrorLogOnGUIMyTools : public engine::Behaviour {
 public:
  /// Beyond this many entries the oldest go, so an error in every frame cannot stall the game.
  static constexpr size_t kMaxEntries = 1000;

  void Start() override;
  void OnDestroy() override;

  /// The log's subscriber: an error opens the console with "message\nstack trace" (the
  /// trace is empty: the log does not keep one).
  void HandleLog(engine::LogLevel level, std::string_view message);
  void Clear() { m_logEntries.clear(); }
  void Close() { m_IsVisible = false; }
  void Open() { m_IsVisible = true; }
  /// Draws the window with Dear ImGui (inside a frame of the overlay) while visible.
  void OnGUI();

  bool IsVisible() const { return m_IsVisible; }
  const std::deque<std::string>& Entries() const { return m_logEntries; }

 private:
  std::deque<std::string> m_logEntries;
  bool m_IsVisible = false;
  bool scrollToEnd = false;
  int subscription = 0;
};
