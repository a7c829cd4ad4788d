// The device preferences file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prefs/Prefs.h"

// The getters run only on accepted text, where either key may be absent or hold a value of another
// type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Prefs prefs;
  std::string why;
  if (prefs.ReadText(std::string(reinterpret_cast<const char*>(data), size), why)) {
    (void)prefs.GetFloat("BGMV_Key", 1.0f);
    (void)prefs.GetInt("YuYan_Key");
  }
  return 0;
}
