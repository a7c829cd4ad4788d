#pragma once

#include <array>
#include <string>

namespace engine {
struct DeviceInfo;
}

/// The device information screen: twenty labels filled once from what the machine reports.
/// The phone identifiers (IMEI, MEID) are never read; their labels say so.
class GetDeviceInfo {
 public:
  static constexpr const char* kUnavailable = "(unavailable)";

  /// Fills labels 0 to 19 in their order (label 14 stays empty); every interface's line
  /// also goes to the debug log.
  void Fill(const engine::DeviceInfo& info);
  const std::array<std::string, 20>& Texts() const { return texts; }

 private:
  std::array<std::string, 20> texts;
  std::string imei0 = kUnavailable;
  std::string imei1 = kUnavailable;
  std::string meid = kUnavailable;
};
