/*
 * Collects error lines from the log and draws them in a window. Start subscribes HandleLog, which
 * stores each error and makes the window visible for the next OnGUI call. Close only hides the
 * window; the entries stay until Clear or the size limit removes them.
 */
#include "core/debug/ErrorLogOnGUIMyTools.h"

#include <imgui.h>

#include <algorithm>

void ErrorLogOnGUIMyTools::Start() {
  subscription = engine::Log::Subscribe(
      [this](engine::LogLevel level, std::string_view message) { HandleLog(level, message); });
}

void ErrorLogOnGUIMyTools::OnDestroy() {
  // The subscribed lambda holds this, so it has to go before the object does. Zero means no
  // subscription, which makes a second call harmless.
  if (subscription) engine::Log::Unsubscribe(subscription);
  subscription = 0;
}

void ErrorLogOnGUIMyTools::HandleLog(engine::LogLevel level, std::string_view message) {
  if (level != engine::LogLevel::Error) return;
  m_IsVisible = true;
  m_logEntries.push_back(std::string(message) + "\n");
  while (m_logEntries.size() > kMaxEntries) m_logEntries.pop_front();
  scrollToEnd = true;
}

void ErrorLogOnGUIMyTools::OnGUI() {
  if (!m_IsVisible) return;
  const ImGuiIO& io = ImGui::GetIO();
  // At first the whole screen; the player may move and resize it from there.
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(io.DisplaySize, ImGuiCond_Appearing);
  if (ImGui::Begin("Console##600", nullptr, ImGuiWindowFlags_NoCollapse)) {
    // Both buttons share the row: a width of 308 with spacing 8 gives 150 each, and wide windows
    // stop at 200.
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    const ImVec2 button(std::min(200.0f, half), std::min(60.0f, io.DisplaySize.y / 8));
    if (ImGui::Button("Clear", button)) Clear();
    ImGui::SameLine();
    if (ImGui::Button("Close", button)) Close();
    ImGui::BeginChild("entries", ImVec2(0, 0), true);
    for (const std::string& entry : m_logEntries) {
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 64, 64, 255));
      ImGui::TextWrapped("%s", entry.c_str());
      ImGui::PopStyleColor();
    }
    // Done once per new error, after the last entry is laid out; scrolling in every frame would
    // keep the player from reading older entries.
    if (scrollToEnd) ImGui::SetScrollHereY(1.0f);
    scrollToEnd = false;
    ImGui::EndChild();
  }
  ImGui::End();
}
