#include "engine/debug/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/sdl/SdlRenderDevice.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, so callers test for empty instead of
// handling errors.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line;
}

// Base 16 also accepts a leading 0x, so "0x1002" gives 4098. Text that is no number makes stol
// throw, which becomes 0 here.
int HexNumber(const std::string& text) {
  try {
    return text.empty() ? 0 : static_cast<int>(std::stol(text, nullptr, 16));
  } catch (...) {
    return 0;
  }
}

std::string Hashed(const std::string& text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : "velmorra-device:" + text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  // Sixteen zero-padded digits plus the terminator.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

void AddOpenGlStrings(DeviceInfo& info) {
  // Without a current context there is no driver to ask, and the values AddRenderer has set stay.
  if (!SDL_GL_GetCurrentContext()) return;
  info.graphicsVendor = SdlRenderDevice::GlString(0x1F00);   // GL_VENDOR
  info.graphicsName = SdlRenderDevice::GlString(0x1F01);     // GL_RENDERER
  info.graphicsVersion = SdlRenderDevice::GlString(0x1F02);  // GL_VERSION
}

void AddRenderer(DeviceInfo& info, SDL_Renderer* renderer) {
  SDL_RendererInfo r{};
  if (!renderer || SDL_GetRendererInfo(renderer, &r) != 0) return;
  info.graphicsApi = r.name ? r.name : "";
  // General SDL values go in first; AddOpenGlStrings overwrites name, vendor and version at the
  // end, so it has to run last.
  info.graphicsName = info.graphicsApi;
  info.graphicsVendor = "SDL";
  SDL_version v;
  SDL_GetVersion(&v);
  info.graphicsVersion = "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                         std::to_string(v.patch);
  const bool targets = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
  info.textureCopy = targets;
  info.renderTargets = targets ? 1 : 0;
  // A prefix test, so "opengles2" matches as well as "opengl".
  if (info.graphicsApi.rfind("opengl", 0) == 0) AddOpenGlStrings(info);
}

void AddDisplayCard(DeviceInfo& info) {
  const std::filesystem::path card = "/sys/class/drm/card0/device";
  info.vendorId = HexNumber(FirstLine(card / "vendor"));
  info.graphicsId = HexNumber(FirstLine(card / "device"));
  const std::string vram = FirstLine(card / "mem_info_vram_total");
  if (!vram.empty()) info.videoMemoryMB = static_cast<int>(std::stoll(vram) / (1024 * 1024));
}

// Unlisted codes keep their number, so "512" reads "type 512".
std::string InterfaceType(const std::string& code) {
  if (code == "1") return "Ethernet";
  if (code == "772") return "Loopback";
  if (code == "801") return "Wireless";
  return code.empty() ? "unknown" : "type " + code;
}

void AddInterfaces(DeviceInfo& info) {
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
    DeviceInfo::Interface nic;
    nic.name = entry.path().filename().string();
    nic.description = FirstLine(entry.path() / "operstate");
    nic.type = InterfaceType(FirstLine(entry.path() / "type"));
    nic.address = FirstLine(entry.path() / "address");
    info.interfaces.push_back(std::move(nic));
  }
  // Directory order is unspecified; sorting keeps the list the same between calls.
  std::sort(info.interfaces.begin(), info.interfaces.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
}

}  // namespace

DeviceInfo QueryDeviceInfo(SDL_Renderer* renderer) {
  DeviceInfo info;
  info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (info.model.empty()) info.model = "unknown";
  utsname u{};
  if (uname(&u) == 0) {
    info.name = u.nodename;
    info.os = std::string(SDL_GetPlatform()) + " " + u.release + " (" + u.machine + ")";
  } else {
    info.os = SDL_GetPlatform();
  }
  info.type = SDL_IsTablet() ? "Handheld" : "Desktop";
  info.uniqueId = Hashed(FirstLine("/etc/machine-id"));
  AddRenderer(info, renderer);
  AddDisplayCard(info);
  AddInterfaces(info);
  return info;
}

}  // namespace engine
