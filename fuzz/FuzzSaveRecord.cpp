// The JSON of a save record, as it comes out of the store after decryption. What reads must
// write back to a text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/GameDate.h"
#include "save/PlayerDate.h"
#include "save/RecordJson.h"
#include "save/SaveStoreError.h"

namespace {

template <class Record>
void ReadWriteRead(std::string_view text) {
  Record first;
  try {
    RecordJson::Read(text, first);
  } catch (const SaveUnreadableError&) {
    return;
  }
  const std::string written = RecordJson::Write(first);
  Record second;
  RecordJson::Read(written, second);  // must not throw: we wrote it
  if (RecordJson::Write(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadWriteRead<PlayerDate>(text);
  ReadWriteRead<GameDate>(text);
  return 0;
}
