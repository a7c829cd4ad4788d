#pragma once

#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

/// What the machine says about itself, for the developer's device screen. Nothing here is
/// sent anywhere. The unique identifier is a hash of the system's machine id, never the id.
struct DeviceInfo {
  std::string model;     ///< the board or product name, "unknown" when hidden
  std::string name;      ///< host name
  std::string type;      ///< "Desktop" or "Handheld"
  std::string uniqueId;  ///< 16 hex digits
  bool textureCopy = false;
  int graphicsId = 0;  ///< PCI device id of the first display card, 0 when unknown
  std::string graphicsName;
  std::string graphicsApi;  ///< the SDL renderer's name ("opengl", "software", ...)
  std::string graphicsVendor;
  int vendorId = 0;  ///< PCI vendor id, 0 when unknown
  std::string graphicsVersion;
  int videoMemoryMB = 0;  ///< 0 when the driver does not say
  bool multithreaded = false;
  int renderTargets = 0;
  std::string os;
  struct Interface {
    std::string name;
    std::string description;
    std::string type;
    std::string address;
  };
  std::vector<Interface> interfaces;
};

/// Asks SDL, the renderer (and its OpenGL driver when it has one) and the system.
DeviceInfo QueryDeviceInfo(SDL_Renderer* renderer);

}  // namespace engine
