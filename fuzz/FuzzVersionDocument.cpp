// The version document from the update server.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VersionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  (void)JudgeVersionReply(true, 200, body, "1.0.0");
  return 0;
}
