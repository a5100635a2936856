// Arbitrary bytes through both front ends: our reader (json::read) and the fast one-pass reader
// (json::FastReader). They must accept exactly the same documents and yield the same values,
// for a whole value as well as for records, since the cache is read by one and small files by
// the other. simdjson's verdict on the grammar is checked against our reader's as well, so a
// fallback to our reader cannot hide a text that ours accepts and no strict reader should.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "core/json/decode.h"
#include "core/json/fast_reader.h"
#include "core/json/writer.h"
#include "json_fuzz_records.h"

namespace {

void check(bool condition, const char* what, std::string_view detail = {}) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

json::FastReader& fast_reader() {
    static json::FastReader reader;
    return reader;
}

// The one-pass reader alone, without its fallback to our reader: it must take every text ours
// takes (else the fallback would hide a slow path) and no other.
template <class T>
bool one_pass(std::string_view text) {
    fast_reader().load_text(text);
    T out{};
    return fast_reader().read_one_pass(out);
}

template <class T>
void compare(std::string_view text) {
    fast_reader().load_text(text);
    auto fast = fast_reader().read<T>();
    auto ours = json::read<T>(text);
    check(fast.ok() == ours.ok(), "same acceptance", ours.ok() ? "ours accepts" : ours.error().message);
    check(one_pass<T>(text) == ours.ok(), "the one pass alone decides the same", ours.ok() ? "ours accepts" : ours.error().message);
    if (!ours.ok()) {
        check(fast.error().message == ours.error().message, "same fault", fast.error().message);
        return;
    }
    const std::string fast_text = json::dump(json::encode(*fast));
    const std::string our_text = json::dump(json::encode(*ours));
    check(fast_text == our_text, "same value", fast_text + " vs " + our_text);
}

// simdjson as a second judge of the grammar: a document it refuses for anything but a number it
// cannot hold (integers past 64 bits, "Problem while parsing a number") or depth (ours defers) our reader refuses too, and a
// document it accepts ours accepts.
void compare_grammar(std::string_view text) {
    static simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    const auto error = parser.parse(padded).error();
    auto ours = json::parse(text, {json::Duplicates::Keep, json::Depth::Defer});
    if (error == simdjson::SUCCESS) {
        check(ours.ok(), "simdjson accepts what ours refuses", ours.ok() ? "" : ours.error().message());
        return;
    }
    if (error == simdjson::NUMBER_ERROR || error == simdjson::DEPTH_ERROR) return;
    check(!ours.ok(), "ours accepts what simdjson refuses", simdjson::error_message(error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    compare_grammar(text);
    compare<json::Value>(text);
    compare<fuzzing::Tree>(text);
    compare<fuzzing::Grove>(text);
    compare<fuzzing::Strict>(text);
    compare<fuzzing::Open>(text);
    compare<std::vector<fuzzing::Shape>>(text);
    compare<std::vector<fuzzing::Leaf>>(text);
    compare<std::map<std::uint64_t, fuzzing::Level>>(text);
    return 0;
}
