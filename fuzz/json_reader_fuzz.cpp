// Arbitrary bytes through the strict reader in every mode, the record decoder and the writer.
// It must never crash, and it checks the reader's promises against each other: the modes accept
// the same texts (but for depth), a fault names a place inside the text, every text read is
// valid UTF-8, and what the writer makes of a value (or of any bytes as a text) reads back as
// the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/decode.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "json_fuzz_records.h"

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool holds_too_deep(const json::Value& value) {
    switch (value.kind()) {
        case json::Kind::TooDeep: return true;
        case json::Kind::Array:
            for (const json::Value& item : value.as_array()) {
                if (holds_too_deep(item)) return true;
            }
            return false;
        case json::Kind::Object:
            for (const json::Member& member : value.as_object()) {
                if (holds_too_deep(member.value)) return true;
            }
            return false;
        default: return false;
    }
}

bool all_text_valid(const json::Value& value) {
    switch (value.kind()) {
        case json::Kind::String: return json::valid_utf8(value.as_string());
        case json::Kind::Array:
            for (const json::Value& item : value.as_array()) {
                if (!all_text_valid(item)) return false;
            }
            return true;
        case json::Kind::Object:
            for (const json::Member& member : value.as_object()) {
                if (!json::valid_utf8(member.key) || !all_text_valid(member.value)) return false;
            }
            return true;
        default: return true;
    }
}

// A fault's place lies within the text: its line exists, and its column is at most that line's length.
void check_place(std::string_view text, const json::ParseError& error) {
    std::size_t line = 1, line_start = 0;
    for (std::size_t i = 0; i < text.size() && line < error.line; ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    check(line == error.line, "fault line inside the text");
    const std::size_t line_end = std::min(text.find('\n', line_start), text.size());
    check(error.column <= line_end - line_start + 1, "fault column inside its line");
    if (!error.eof) {
        check(error.column >= 1, "a fault names its byte");
        return;
    }
    const json::Position end = json::position_of(text, text.size());
    check(error.line == end.line && error.column == end.column, "an EOF fault stands at the end");
}

// What the writer makes of a value reads back as the same value, in both forms, and writes
// the same text again (so -0.0 and the kinds of numbers survive too).
void check_round_trip(const json::Value& value, json::ReadOptions options) {
    for (const std::string& text : {json::dump(value), json::pretty(value)}) {
        auto again = json::parse(text, options);
        check(again.ok(), "written text reads back");
        check(*again == value, "written text reads back as the same value");
        check(json::dump(*again) == json::dump(value), "written text writes the same again");
    }
}

template <class T>
void decode_all(const json::Value& value, std::string_view text) {
    auto decoded = json::decode<T>(value);
    auto read = json::read<T>(text);
    if (!decoded.ok()) return;
    // A record that decodes writes out a value that decodes to the same record.
    auto again = json::decode<T>(json::encode(*decoded));
    check(again.ok() && *again == *decoded, "encoded record decodes to itself");
    (void)read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using json::Depth, json::Duplicates;

    // Any bytes as a text written by us read back: as they were when they are UTF-8.
    const json::Value as_text{std::string(text)};
    auto text_back = json::parse(json::dump(as_text));
    check(text_back.ok(), "a written text reads back");
    if (json::valid_utf8(text)) check(*text_back == as_text, "a written UTF-8 text reads back unchanged");

    auto collapse_limit = json::parse(text, {Duplicates::Collapse, Depth::Limit});
    auto keep_limit = json::parse(text, {Duplicates::Keep, Depth::Limit});
    auto keep_defer = json::parse(text, {Duplicates::Keep, Depth::Defer});
    auto collapse_defer = json::parse(text, {Duplicates::Collapse, Depth::Defer});

    check(collapse_limit.ok() == keep_limit.ok(), "duplicates mode does not change acceptance");
    check(collapse_defer.ok() == keep_defer.ok(), "duplicates mode does not change acceptance (defer)");
    if (!keep_defer.ok()) {
        check_place(text, keep_defer.error());
        check(!keep_limit.ok(), "limit accepts no more than defer");
        check_place(text, keep_limit.error());
        check(keep_limit.error() == keep_defer.error() || keep_limit.error().fault == "recursion limit exceeded",
              "limit fails like defer, or earlier on depth");
        check(collapse_limit.error() == keep_limit.error(), "same fault in both duplicates modes");
        return 0;
    }
    check(all_text_valid(*keep_defer), "texts are valid UTF-8");
    const bool deep = holds_too_deep(*keep_defer);
    check(deep == !keep_limit.ok(), "limit refuses exactly what defer leaves unbuilt");
    if (deep) {
        check(keep_limit.error().fault == "recursion limit exceeded", "too deep is the recursion fault");
        check_place(text, keep_limit.error());
        auto as_value = json::read<json::Value>(text);
        check(!as_value.ok(), "a value read whole refuses what is too deep");
    } else {
        check(*keep_limit == *keep_defer, "defer builds the same value when nothing is too deep");
        check_round_trip(*keep_limit, {Duplicates::Keep, Depth::Limit});
        check_round_trip(*collapse_limit, {Duplicates::Collapse, Depth::Limit});
        // Collapsing the kept members gives what collapsing while reading gives.
        auto collapsed = json::decode<json::Value>(*keep_limit);
        check(collapsed.ok(), "a built value decodes as a value");
        check(json::dump(*collapsed) == json::dump(*collapse_limit), "collapse after reading = collapse while reading");
        auto read_whole = json::read<json::Value>(text);
        check(read_whole.ok() && json::dump(*read_whole) == json::dump(*collapse_limit), "read<Value> = collapsed parse");
    }

    decode_all<fuzzing::Tree>(*keep_defer, text);
    decode_all<fuzzing::Strict>(*keep_defer, text);
    decode_all<fuzzing::Open>(*keep_defer, text);
    decode_all<fuzzing::Shape>(*keep_defer, text);
    decode_all<std::vector<fuzzing::Shape>>(*keep_defer, text);
    decode_all<std::vector<fuzzing::Leaf>>(*keep_defer, text);
    decode_all<std::map<std::uint64_t, fuzzing::Level>>(*keep_defer, text);
    return 0;
}
