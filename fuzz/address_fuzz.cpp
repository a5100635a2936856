// Server addresses and timestamps come from files a user or another program wrote: neither reader
// may crash on any text, a normalised address always has the shape the connection check compares,
// and a timestamp read and written back reads as the same instant and offset.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/instance.h"
#include "core/workdays.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto address = instance::normalize(text)) {
        const bool web = address->starts_with("https://") || address->starts_with("http://");
        if (!web || address->ends_with('/') || address->find_first_of("?# \t\n") != std::string::npos) std::abort();
    }
    if (const auto timestamp = workdays::parse(text)) {
        if (workdays::parse(workdays::format(*timestamp)) != timestamp) std::abort();
    }
    return 0;
}
