// A table sheet as CSV, list and record cells as JSON. The first byte picks the sheet type, so
// one harness covers every row layout the loader knows.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/ContentError.h"
#include "data/SheetReader.h"
#include "data/Sheets.h"

namespace {

template <class... Rows>
void ReadAs(tables::RowList<Rows...>, size_t which, std::string_view text) {
  size_t index = 0;
  auto one = [&](auto tag) {
    using Row = typename decltype(tag)::type;
    if (index++ != which) return;
    ContentReport report;
    tables::KeyedSheet<Row> sheet = tables::ReadSheet<Row>(text, "fuzz.csv", report);
    (void)sheet;
  };
  (one(std::type_identity<Rows>{}), ...);
}

template <class... Rows>
constexpr size_t Count(tables::RowList<Rows...>) {
  return sizeof...(Rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t which = data[0] % Count(tables::AllRows{});
  ReadAs(tables::AllRows{}, which, {reinterpret_cast<const char*>(data + 1), size - 1});
  return 0;
}
