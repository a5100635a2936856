// The cache reader's two front ends (our own reader, the fast one-pass reader) must accept the
// same texts and read the same caches, and the one pass must do so alone, without falling back
// to our reader; any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/fast_reader.h"
#include "core/model/cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static json::FastReader reader;
    const auto slow = json::read<model::Cache>(text);
    reader.load_text(text);
    const auto fast = reader.read<model::Cache>();
    if (slow.ok() != fast.ok()) std::abort();
    if (slow.ok() && !(*slow == *fast)) std::abort();

    model::Cache alone;
    const bool taken = reader.read_one_pass(alone);
    if (taken != slow.ok()) std::abort();
    if (taken && !(alone == *slow)) std::abort();
    // The norms gathered while reading are those of a walk over the tickets read.
    if (taken) {
        model::Cache walked = alone.clone();
        alone.learn_as_read();
        walked.learn(model::Cache{});
        if (!(alone.norms == walked.norms) || !(alone.lookups == walked.lookups)) std::abort();
    }
    return 0;
}
