// The cache reader's three front ends (our own reader, simdjson whole, simdjson in pieces) must
// accept the same texts and read the same caches; any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json/fast_reader.h"
#include "core/model/cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static json::FastReader reader;
    const auto slow = json::read<model::Cache>(text);
    reader.load_text(text);
    const auto whole = reader.read<model::Cache>();
    const auto pieces = reader.read_in_pieces<model::Cache>();
    if (slow.ok() != whole.ok() || slow.ok() != pieces.ok()) std::abort();
    if (slow.ok() && !(*slow == *whole && *slow == *pieces)) std::abort();
    return 0;
}
