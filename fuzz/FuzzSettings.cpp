// settings.json: read or refused with a message, never anything else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)Settings::Parse(std::string(reinterpret_cast<const char*>(data), size), "settings.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
