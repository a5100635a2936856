// Whatever briefing.json, habits.json or a comment holds, the day plan's readers never crash and
// agree with themselves: the one pass over habits.json takes exactly what the strict reader and
// the entry-by-entry split take, with the same entries (a repeated key in an entry gives its last
// value, an entry that does not read is skipped whole, a refused file is refused); and the look
// at a raw comment never says no to a comment in which parsing finds a promise.
// The first byte chooses the reader; the rest is its input.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/briefing/skips.h"
#include "core/habits.h"
#include "core/json/buffer.h"
#include "core/promises.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void skips(std::string_view text) {
    const auto file = json::read<briefing::SkipFile>(text);
    if (!file) check(!file.error().message.empty());
}

void habit_log(std::string_view text) {
    const auto strict = habits::detail::strict(text);
    json::Buffer bytes = json::Buffer::of(text);
    const auto one_pass = habits::detail::one_pass(bytes);
    if (strict) {
        check(one_pass.has_value() && *one_pass == *strict);
    } else {
        check(!one_pass.has_value());
    }
}

void comment(std::string_view html) {
    const auto quick = promises::promised_in(html, "2026-03-04T10:00:00Z");
    const auto parsed = promises::detail::promised_parsing(html, "2026-03-04T10:00:00Z");
    check(quick == parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: skips(text); break;
        case 1: habit_log(text); break;
        default: comment(text); break;
    }
    return 0;
}
