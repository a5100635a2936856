// Whatever plan_learn.team.json holds, its reading never crashes and agrees with itself: the one
// pass takes exactly what the strict reader takes, with the same store (so a key given twice, in
// a record, a map or an unknown value, is refused by both), and a store that reads can be
// labelled, trained and filled from without a fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json/buffer.h"
#include "core/json/fast_reader.h"
#include "core/learn/store.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto strict = json::read<learn::Store>(text);
    json::Buffer bytes = json::Buffer::of(text);
    bytes.pad();
    learn::Store one_pass;
    json::Context context;
    const bool read = json::read_one_pass(bytes.text(), one_pass, context);
    check(read == strict.ok());
    if (!strict) return 0;
    check(one_pass == *strict);
    learn::Store store = *strict;
    const learn::Date today{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{4}};
    store.start(habits::Log{}, learn::Hours{}, today);
    (void)store.mode(habits::Log{}, learn::Hours{}, today);
    return 0;
}
